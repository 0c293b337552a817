/*
 * Holds one JSON table of texts and looks keys up in its root. update() picks the file by the
 * system language and swaps the table only when the new one is a JSON object. textBeforeStart()
 * uses neither the instance nor the engine's services: it reads from the folder it is given and
 * drops the table after one lookup.
 */
#include "Core/LanguageManager.h"

#include "AWS/BackEnd/Json.h"
#include "services/Log.h"
#include "services/Services.h"

using namespace engine;

namespace {

// Only the exact codes "ru", "fr" and "it" have a table of their own. "de", for example, leads to
// "LocalizationStrings/en.json".
std::string tablePath(const std::string& language) {
    return "LocalizationStrings/" +
           (language == "ru" || language == "fr" || language == "it" ? language : "en") + ".json";
}

std::unique_ptr<backend::JsonDocument> readTable(std::string content) {
    // Stray bytes may follow the table. Without any brace, the sum is 0 and nothing is left.
    content.erase(content.rfind('}') + 1);
    return std::make_unique<backend::JsonDocument>(std::move(content));
}

} // namespace

LanguageManager& LanguageManager::getInstance() {
    return services().instance<LanguageManager>();
}

LanguageManager::LanguageManager() {
    update();
}

LanguageManager::~LanguageManager() = default;

std::string LanguageManager::getStringForKey(std::string_view key) const {
    // The table is null until a load has succeeded. That case and a key without a text both end in
    // the logged error and an empty text.
    const auto found = table ? table->root()[key].asText() : std::nullopt;
    if (!found) {
        logError("There is no text for the key {}", key);
    }
    return std::string(found.value_or(""));
}

std::string LanguageManager::textBeforeStart(const std::filesystem::path& assetFolder,
                                             const std::string& language, std::string_view key) {
    // A file that cannot be read is treated as an empty one.
    const auto table = readTable(readFile(assetFolder / tablePath(language)).value_or(""));
    return std::string(table->root()[key].asText().value_or(""));
}

void LanguageManager::update() {
    const std::string code = services().systemLanguage();
    const std::string path = tablePath(code);
    logDebug("drubo7: Current Language Code = {}, fileName = {}", code, path);

    const std::string content = services().files.readAsset(path).value_or("");
    if (content.empty()) {
        logWarning("JSON file is empty");
    }
    // Empty content does not return early: the check for an object below decides whether it is
    // used.
    auto loaded = readTable(content);
    if (!loaded->root().isObject()) {
        logError("Language file {} parsing errors", path);
        return;
    }
    // Reached only with a usable table, so a failed load never costs the texts already shown.
    table = std::move(loaded);
}
