#include "Core/LanguageManager.h"

#include "AWS/BackEnd/Json.h"
#include "services/Log.h"
#include "services/Services.h"

using namespace engine;

LanguageManager& LanguageManager::getInstance() {
    return services().instance<LanguageManager>();
}

LanguageManager::LanguageManager() {
    update();
}

LanguageManager::~LanguageManager() = default;

std::string LanguageManager::getStringForKey(std::string_view key) const {
    const auto found = table ? table->root()[key].asText() : std::nullopt;
    if (!found) {
        logError("There is no text for the key {}", key);
    }
    return std::string(found.value_or(""));
}

void LanguageManager::update() {
    const std::string code = services().systemLanguage();
    const std::string fileName = (code == "ru" || code == "fr" || code == "it" ? code : "en") + ".json";
    logDebug("drubo7: Current Language Code = {}, fileName = {}", code, fileName);

    const std::string path = "LocalizationStrings/" + fileName;
    std::string content = services().files.readAsset(path).value_or("");
    if (content.empty()) {
        logWarning("JSON file is empty");
    }
    // Stray bytes may follow the table. Without any brace, the sum is 0 and nothing is left.
    content.erase(content.rfind('}') + 1);

    auto loaded = std::make_unique<backend::JsonDocument>(std::move(content));
    if (!loaded->root().isObject()) {
        logError("Language file {} parsing errors", path);
        return;
    }
    table = std::move(loaded);
}
