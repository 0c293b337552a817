/*
 * Loads arbitrary bytes as a dictionary and, if the encrypted form loads, plays three turns and
 * exports the played words. A crash or an abort marks a bad input.
 */
#include "AWS/BackEnd/Json.h"
#include "backend/support/Client.h"

#include <cstdlib>

// The input is a dictionary file, first as it stands and then encrypted. Whatever loads must be playable.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace backend;
    const std::string_view text(bytes, size);
    Client client;
    engine::replaceFile(BackEnd::getLocalDictionaryPath("en", 4), text);
    client.backEnd.loadDictionaryFromDevice();
    if (!client.installWords(text)) {
        return 0;
    }

    D7Dictionary& dictionary = *client.backEnd.getCurrentDictionary();
    // A seed taken from the input makes a failure repeatable.
    dictionary.setSeed(static_cast<std::uint32_t>(size));
    for (int turn = 0; turn < 3; ++turn) {
        dictionary.nextWordBySeed();
        dictionary.setPlayed();
        // Client selects four letters, so a loaded word must split into four.
        if (Word::splitString(dictionary.getAnagrams().at(0).text).size() != 4) {
            std::abort();
        }
    }
    // The export has no brackets of its own.
    if (!JsonDocument('[' + dictionary.popPlayedWordsJson() + ']').root().isArray()) {
        std::abort();
    }
    return 0;
}
