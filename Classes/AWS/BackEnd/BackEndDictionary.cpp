/*
 * Fetches word lists from the server, keeps them on the device and turns one of them into the
 * dictionary that games use. A downloaded list is stored as it came and is decrypted only when it
 * is loaded. The selection and the held dictionary are separate state: paths and downloads follow
 * the selection, while getLanguage() and getLetters() prefer the held dictionary. After a change
 * of selection, a list that is missing must be downloaded, and then loaded, before those two
 * report the change.
 */
#include "AWS/BackEnd/BackEnd.h"

#include "AWS/BackEnd/Reply.h"
#include "services/Log.h"
#include "services/Services.h"

namespace backend {

// An unknown code replaces the earlier selection with None, whereas setLetters() keeps the earlier
// count when it refuses one.
void BackEnd::setLanguage(std::string_view code) {
    language = toLanguageEnum(code);
    if (language == language_enum::None) {
        engine::logWarning("drubo7::backend drubo7: WARNING! uncknown language code = {}",
                           static_cast<int>(language));
    }
}

void BackEnd::setLetters(int count) {
    if (!isWordLength(count)) {
        engine::logWarning("drubo7::backend drubo7: Warning! wrong letters size = {}", count);
        return;
    }
    letters = count;
}

std::string BackEnd::getLanguage() const {
    std::string code(dictionary ? dictionary->getLanguage() : languageToString(language));
    engine::logDebug("{} = {}", dictionary ? "language from dict" : "inner _language", code);
    return code;
}

int BackEnd::getLetters() const {
    return dictionary ? dictionary->getLetters() : letters;
}

// Takes the selection rather than getLanguage(), so a download asks for the newly chosen language
// while an older dictionary is still held.
std::string BackEnd::quotedLanguage() const {
    return quote(languageToString(language));
}

// The path is also the key in unsavedLists, so storing and looking up must both build it here.
// Code "en" with 5 letters gives "en-5.encrypted".
std::filesystem::path BackEnd::getLocalDictionaryPath(std::string_view languageCode, int letterCount) {
    return engine::services().files.getWritableFolder() /
           fmt::format("{}-{}.encrypted", languageCode, letterCount);
}

bool BackEnd::isDictionaryLoaded() const {
    const std::filesystem::path path = getLocalDictionaryPath(languageToString(language), letters);
    // With an error code the check answers false, where the other overload would throw. A folder
    // of that name does not count as a file.
    std::error_code ignored;
    return unsavedLists.contains(path) || std::filesystem::is_regular_file(path, ignored);
}

bool BackEnd::getDictionary() {
    // The temporary token is enough, so a list can be fetched before any login.
    if (!maySend(isConnected(), "drubo7::backend Please conect")) {
        return false;
    }
    const std::string body = fmt::format(R"({{ "language":{}, "letters":{} }})", quotedLanguage(), letters);
    sendRequest(requests_enum::GetDictionary, body, [this](const Reply& reply) { onGetDictionary(reply); });
    return true;
}

void BackEnd::onGetDictionary(const Reply& reply) {
    const std::string code = reply.dataPublic.getStr("language");
    const int letterCount = reply.dataPublic.getInt("letters");
    const std::string words = reply.dataPublic.getStr("words");
    // The reply names the file, so it may name only one of ours.
    if (toLanguageEnum(code) == language_enum::None || !isWordLength(letterCount) || words.empty()) {
        listener->dictionaryLoaded(false, "Server not response");
        return;
    }
    const std::filesystem::path path = getLocalDictionaryPath(code, letterCount);
    if (engine::replaceFile(path, words)) {
        // A copy left from an earlier failed write would win over the new file in
        // loadDictionaryFromDevice().
        unsavedLists.erase(path);
    } else {
        // A full disk, say, or a folder in the file's place: it would fail again after a restart, while the
        // list itself is fine.
        unsavedLists[path] = words;
        listener->dictionaryNotSaved();
    }
    listener->dictionaryLoaded(true, "Dictionary downloaded successfully");
}

bool BackEnd::loadDictionaryFromDevice() {
    const std::filesystem::path path = getLocalDictionaryPath(languageToString(language), letters);
    engine::logDebug("\n\nwritablePath: {}\n\n", path.string());
    if (!isDictionaryLoaded()) {
        guiError({ErrorCode::MissingDictionary});
        return false;
    }
    // The copy in memory goes first: a file at this path may be the older one that the failed
    // write did not replace.
    const auto unsaved = unsavedLists.find(path);
    if (!setDictionaryFromCryptedFile(unsaved != unsavedLists.end() ? unsaved->second
                                                                    : engine::readFile(path).value_or(""))) {
        // Out of the way, it is downloaded again.
        unsavedLists.erase(path);
        engine::setFileAside(path);
        guiError({ErrorCode::EmptyDictionary});
        return false;
    }
    return true;
}

// Takes the text by value to reuse its buffer, so the decryption must come before assign()
// overwrites it. Decrypted words W become {"data":{"words":W}}.
bool BackEnd::setDictionaryFromCryptedFile(std::string text) {
    const std::string words = decrypt(text);
    // The file's buffer has room for this, and fresh memory is much of what a first load costs.
    text.assign(R"({"data":{"words":)").append(words).append("}}");
    auto loaded =
        std::make_shared<D7Dictionary>(std::move(text), letters, std::string(languageToString(language)));
    if (loaded->isEmpty()) {
        return false;
    }
    // Replaced only now, so a list without words leaves the old dictionary in place. Whoever
    // shares the old one keeps it alive.
    dictionary = std::move(loaded);
    return true;
}

std::shared_ptr<D7Dictionary> BackEnd::getCurrentDictionary() const {
    if (!dictionary) {
        engine::logDebug("drubo7::backend getCurrentDictionary is NULL");
    }
    return dictionary;
}

// Needs a held dictionary, which hasDictionary() tells.
std::optional<std::string> BackEnd::collectPlayedWords() {
    std::string words = dictionary->popPlayedWordsJson();
    if (words.empty()) {
        engine::logWarning("drubo7::BIG ERROR!!!!!!!!!!!!!!!!! ALL GAMES IS SENDES IN CURRENT GAME!!!!!!!");
        guiError({ErrorCode::NoPlayedWords});
        return std::nullopt;
    }
    return words;
}

} // namespace backend
