/*
 * Reads one network's entry from the player's JSON file and turns it into an account, or into a
 * sentence that says what to mend. The player and each friend pass through the same readPerson, so
 * the same rules hold for both.
 */
#include "desktop/SocialAccount.h"

#include "AWS/BackEnd/Json.h"
#include "Core/LanguageManager.h"
#include "Wire/Integers.h"
#include "services/Files.h"

#include <fmt/core.h>

namespace desktop {
namespace {

// Given as a number or as its digits. 0, which the server takes for no account, when it is neither.
std::int64_t readId(backend::JsonValue value) {
    // Text is taken as it is, and a number is turned into its digits, so 42 and "42" give the same
    // id.
    const std::string digits(value.asText().value_or(std::to_string(value.asUInt64().value_or(0))));
    return backend::parseInteger<std::int64_t>(digits).value_or(0);
}

// A person needs an id above 0 and a name. A missing email or photo becomes an empty text. The id
// is written anew from the number, so it leaves in plain decimal form.
std::optional<backend::SocialProfile> readPerson(backend::JsonValue person) {
    const auto member = [person](std::string_view key) {
        return std::string(person[key].asText().value_or(""));
    };
    const std::int64_t id = readId(person["id"]);
    if (id <= 0 || member("name").empty()) {
        return std::nullopt;
    }
    return backend::SocialProfile{std::to_string(id), member("name"), member("email"), member("photo")};
}

} // namespace

std::variant<SocialAccount, std::string> readSocialAccount(const std::filesystem::path& file,
                                                           const std::string& network) {
    // A file that cannot be read counts as an empty object. The player then gets the message about
    // the missing entry, with the help, and not the one about broken JSON.
    const backend::JsonDocument document(engine::readFile(file).value_or("{}"));
    if (!document.root().isObject()) {
        return fmt::format("{}\n{}", text("smSocialFileNotJson"), file.string());
    }
    const backend::JsonValue entry = document.root()[network];
    if (!entry.exists()) {
        return fmt::format("{}\n{}\n\n{}", textAround("smSocialFileNoEntry", network), file.string(),
                           text("smSocialFileHelp"));
    }
    // Made ahead, as the player's own entry and a friend's can both fail with it.
    const std::string incomplete =
        fmt::format("{}\n{}", textAround("smSocialFileIncomplete", network), file.string());
    const auto profile = readPerson(entry);
    if (!profile) {
        return incomplete;
    }
    SocialAccount account{*profile};
    for (const backend::JsonValue element : entry["friends"].elements()) {
        const auto person = readPerson(element);
        // One incomplete friend refuses the whole account, so that a slip in the file is told and
        // not silently skipped.
        if (!person) {
            return incomplete;
        }
        account.friends.push_back(*person);
    }
    return account;
}

} // namespace desktop
