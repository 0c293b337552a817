/*
 * Holds the words by ascending id and keeps the current one as an id, which the marking methods
 * look up again. Matches draw through setSeed and then nextWordBySeed, where each draw mixes a
 * counter into the shared seed state before customRand steps it; single games draw through
 * nextWordRandom, which leaves that state alone. Marks gather on the words until
 * popPlayedWordsJson hands them over and clears them.
 */
#include "AWS/BackEnd/D7Dictionary.h"

#include "AWS/BackEnd/JsonProcessor.h"
#include "services/Log.h"
#include "services/Services.h"

#include <algorithm>
#include <iterator>

namespace backend {
namespace {

// Both players of a match must draw the same words, so none of these may ever change.
constexpr std::uint32_t multiplier = 1103515245;
constexpr std::uint32_t increment = 12345;
constexpr std::uint32_t largestSmallSeed = 9999;
constexpr std::uint32_t smallSeedFactor = 12345;

} // namespace

D7Dictionary::D7Dictionary(std::string json, int letters, std::string language)
    : language(std::move(language)), letters(letters),
      words(JsonProcessor(std::move(json)).getWordListFromDataJSON("words")) {
    // Erasing keeps the ids ascending, which the binary search in getWordByWordId depends on.
    std::erase_if(words, [&](const Word& word) { return word.getLetters() != letters; });
    nextWordRandom();
}

int D7Dictionary::getWordIdByOffset(int offset) const {
    return offset >= 0 && offset < getWordlistLength() ? words[offset].wordId : noWord;
}

const Word* D7Dictionary::getWordByWordId(int wordId) const {
    const auto found = std::partition_point(words.begin(), words.end(),
                                            [&](const Word& word) { return word.wordId < wordId; });
    return found != words.end() && found->wordId == wordId ? &*found : nullptr;
}

std::vector<Word> D7Dictionary::getAnagrams() const {
    std::vector<Word> group;
    if (const Word* current = getWordByWordId(currentWordId)) {
        std::copy_if(words.begin(), words.end(), std::back_inserter(group),
                     [&](const Word& word) { return word.anagramId == current->anagramId; });
    }
    return group;
}

int D7Dictionary::nextWordRandom() {
    if (!isEmpty()) {
        currentWordId = getWordIdByOffset(engine::services().random.between(0, getWordlistLength() - 1));
    }
    return currentWordId;
}

void D7Dictionary::setSeed(std::uint32_t seed) {
    // Small seeds are spread out first: 7 becomes 86415, and 9999 becomes 123437655, still within
    // 32 bits.
    seedState = seed <= largestSmallSeed ? seed * smallSeedFactor : seed;
    seedCounter = 0;
    currentWordId = noWord;
    engine::logDebug("seed={}", seedState);
}

int D7Dictionary::nextWordBySeed() {
    // This is an absolute value in unsigned arithmetic, where wrapping is defined. After
    // setSeed(0) the first call gets 0 - 1, which reads as negative and becomes 1; customRand then
    // returns 16838, so 100 unplayed words give offset 38. State and counter move on even when no
    // word is left.
    const std::uint32_t difference = seedState - ++seedCounter;
    seedState = static_cast<std::int32_t>(difference) < 0 ? -difference : difference;
    engine::logDebug("sr={}", seedState);

    std::vector<int> candidates;
    for (const Word& word : words) {
        if (!word.played) {
            candidates.push_back(word.wordId);
        }
    }
    if (candidates.empty()) {
        engine::logWarning("All words in dict is played!!!");
        return currentWordId;
    }
    const std::size_t offset = customRand() % candidates.size();
    currentWordId = candidates[offset];
    engine::logDebug("offset={}", offset);
    engine::logDebug("newWordId={}", currentWordId);
    return currentWordId;
}

std::uint32_t D7Dictionary::customRand() {
    seedState = seedState * multiplier + increment;
    return seedState >> 16 & 0x7fff;
}

Word* D7Dictionary::currentWord() {
    return const_cast<Word*>(getWordByWordId(currentWordId));
}

void D7Dictionary::setPlayed() {
    // selectWordById takes an id unchecked, so there may be no such word; nothing is marked then.
    if (Word* word = currentWord()) {
        word->played = true;
    }
}

void D7Dictionary::count(int Word::*counter) {
    if (Word* word = currentWord()) {
        ++(word->*counter);
    }
}

std::string D7Dictionary::popPlayedWordsJson() {
    std::string json;
    for (Word& word : words) {
        if (word.played || word.isGuessed() || word.isNotGuessed()) {
            json += (json.empty() ? "" : ", ") + word.toStringJSON();
            // Everything but id, group and text returns to its default, so nextWordBySeed may
            // choose the word again. A word that fails the test above keeps its other marks for a
            // later call.
            word = {.wordId = word.wordId, .anagramId = word.anagramId, .text = word.text};
        }
    }
    return json;
}

} // namespace backend
