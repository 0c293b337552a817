/*
 * Tests how word lists are downloaded, stored and loaded, and how the loaded dictionary draws
 * words and counts marks. The fixture plays the server: download asks for a list and answers the
 * request itself, while load and loadTenWords install a list directly. Many tests tell apart the
 * list that is chosen by language and length from the one that is held, which stays in use until a
 * load succeeds. The last two tests need no fixture and check plain records.
 */
#include "backend/support/Client.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;

namespace backend {
namespace {

// The text goes in as it is, so a caller must escape it for JSON, and can also pass escapes on
// purpose.
std::string entry(int wordId, int anagramId, std::string_view text) {
    return fmt::format(R"({{"word_id":{}, "anagram_id":{}, "word_text":"{}"}})", wordId, anagramId, text);
}

class DictionaryTest : public testing::Test, protected Client {
protected:
    D7Dictionary& load(const std::vector<std::string>& entries) {
        EXPECT_TRUE(installWords(fmt::format("[{}]", fmt::join(entries, ","))));
        return *backEnd.getCurrentDictionary();
    }

    D7Dictionary& loadTenWords() {
        std::vector<std::string> entries;
        for (int id = 1; id <= 10; ++id) {
            // All share one text but have an anagram id of their own, so that each word forms its
            // own group and the tests can go by ids alone.
            entries.push_back(entry(id, id, "WORD"));
        }
        return load(entries);
    }

    // Returns what the game was told in the end, so that a test can compare success or failure as
    // one string.
    std::string download(std::string_view dataPublic) {
        backEnd.getDictionary();
        return respond(replyWith("{}", dataPublic));
    }

    const std::filesystem::path folder = services.files.getWritableFolder();
    const std::filesystem::path file = folder / "en-4.encrypted";
};

TEST_F(DictionaryTest, ADownloadIsStoredAndOnlyALoadReplacesTheHeldDictionary) {
    connect();
    loadTenWords();
    backEnd.setLanguage("ru");
    backEnd.setLetters(5);
    backEnd.setLetters(8);
    // This asks about the chosen list, which has no file yet, although the English one is still
    // held.
    EXPECT_FALSE(backEnd.isDictionaryLoaded());
    EXPECT_FALSE(backEnd.loadDictionaryFromDevice());
    EXPECT_EQ(game.takeCalls(), "popup alert(50013)");

    const std::string words = testCipher().encrypt("[" + entry(1, 1, "СЛОВО") + "]");
    download(fmt::format(R"({{"language":"ru", "letters":5, "words":"{}"}})", words));
    // The file takes the words still encrypted, just as they came.
    EXPECT_EQ(engine::readFile(folder / "ru-5.encrypted"), words);
    // Both getters go on describing the held dictionary until the load below replaces it.
    EXPECT_EQ(backEnd.getLanguage(), "en");
    EXPECT_EQ(backEnd.getLetters(), 4);

    // A request in flight takes nothing away from the play screen.
    backEnd.getRandomWord();
    EXPECT_TRUE(backEnd.loadDictionaryFromDevice());
    EXPECT_EQ(backEnd.getCurrentDictionary()->getAnagrams().at(0).text, "СЛОВО");
    EXPECT_EQ(backEnd.getLanguage(), "ru");
}

TEST_F(DictionaryTest, ABadDownloadIsReportedAndWritesNothing) {
    const std::string failure = "downloaded(false Server not response)";
    connect();
    engine::replaceFile(file, "earlier");
    // Used in a file name, "./en" would lead to the very file that holds "earlier", so the check
    // after the loop would notice it. The others have a length of 8, no words, and a value that is
    // no object.
    for (const char* dataPublic : {
             R"({"language":"./en", "letters":4, "words":"AAAA"})",
             R"({"language":"en", "letters":8, "words":"AAAA"})",
             R"({"language":"en", "letters":4})",
             "5",
         }) {
        EXPECT_EQ(download(dataPublic), failure) << dataPublic;
    }
    // Here the reply has no public data at all.
    backEnd.getDictionary();
    EXPECT_EQ(respond("{}"), failure);
    EXPECT_EQ(engine::readFile(file), "earlier");
    EXPECT_FALSE(std::filesystem::exists(folder / "en-8.encrypted"));
}

TEST_F(DictionaryTest, AListThatCannotBeSavedServesUntilTheGameEnds) {
    connect();
    backEnd.setLanguage("de");
    // In the file's place, a folder fails the write as a full disk would, whoever runs the test.
    std::filesystem::create_directories(folder / "de-4.encrypted/in-the-way");
    const auto downloadList = [&](std::string_view words) {
        return download(fmt::format(R"({{"language":"de", "letters":4, "words":"{}"}})", words));
    };
    // The failed write is told first, and the download still counts as a success.
    EXPECT_EQ(downloadList(testCipher().encrypt("[" + entry(1, 1, "WORT") + "]")),
              "notSaved downloaded(true Dictionary downloaded successfully)");
    EXPECT_TRUE(backEnd.isDictionaryLoaded());
    // Loaded twice, to show that the first load does not use up the list kept in memory.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(backEnd.loadDictionaryFromDevice());
        EXPECT_EQ(backEnd.getCurrentDictionary()->getAnagrams().at(0).text, "WORT");
    }

    // A kept list that yields no word is dropped like a file, so that it is downloaded again.
    backEnd.setLetters(5);
    // The inner folder keeps the outer one from being empty, and std::filesystem::remove does not
    // delete a folder with content.
    std::filesystem::create_directories(folder / "de-5.encrypted/in-the-way");
    download(R"({"language":"de", "letters":5, "words":"AAAA"})");
    EXPECT_FALSE(backEnd.loadDictionaryFromDevice());
    EXPECT_EQ(game.takeCalls(), "popup alert(50003)");
    EXPECT_FALSE(backEnd.isDictionaryLoaded());

    // Once the way is clear, the list is saved again.
    backEnd.setLetters(4);
    std::filesystem::remove_all(folder / "de-4.encrypted");
    const std::string words = testCipher().encrypt("[" + entry(2, 2, "HAUS") + "]");
    EXPECT_EQ(downloadList(words), "downloaded(true Dictionary downloaded successfully)");
    EXPECT_EQ(engine::readFile(folder / "de-4.encrypted"), words);
    ASSERT_TRUE(backEnd.loadDictionaryFromDevice());
    // HAUS instead of WORT shows that the new list has taken the place of the one kept in memory.
    EXPECT_EQ(backEnd.getCurrentDictionary()->getAnagrams().at(0).text, "HAUS");
}

TEST_F(DictionaryTest, AFileWithoutWordsIsSetAsideAndTheHeldDictionaryStays) {
    loadTenWords();
    // No text, no entries, an entry without its text, and a million open brackets, on which a
    // parser that calls itself for each level could run out of stack.
    for (const std::string& list :
         {std::string(), std::string("[]"), std::string(R"([{"word_id":1, "anagram_id":1}])"),
          std::string(1'000'000, '[')}) {
        EXPECT_FALSE(installWords(list));
        EXPECT_EQ(game.takeCalls(), "popup alert(50003)");
        EXPECT_FALSE(backEnd.isDictionaryLoaded());
        // Still the ten words from the start, after each of the failures.
        EXPECT_EQ(backEnd.getCurrentDictionary()->getWordlistLength(), 10);
    }
}

TEST_F(DictionaryTest, AnUntidyListIsOrderedAndEveryWordJoinsItsGroup) {
    // Three words remain: 3, 5 and 9. Of the two entries with id 3 the first wins, so STOP stays
    // and SPOT goes. STOPS is a letter too long, and POTS, which comes after the bare 7, is not
    // among them either.
    D7Dictionary& dictionary =
        load({entry(9, 1, "TOPS"), entry(3, 1, "STOP"), entry(5, 2, "CAFÉ"), entry(3, 1, "SPOT"),
              entry(4, 1, "STOPS"), "{}", "7", entry(6, 1, "POTS")});
    EXPECT_EQ(dictionary.getWordlistLength(), 3);
    EXPECT_EQ(dictionary.getWordIdByOffset(0), 3);
    // Valid offsets run from 0 to 2, so -1 and 3 are the nearest ones outside.
    EXPECT_EQ(dictionary.getWordIdByOffset(-1), D7Dictionary::noWord);
    EXPECT_EQ(dictionary.getWordIdByOffset(3), D7Dictionary::noWord);

    dictionary.selectWordById(9);
    // In the order of ids, 3 before 9, although TOPS came first in the list.
    EXPECT_THAT(dictionary.getAnagrams(),
                ElementsAre(Field(&Word::text, "STOP"), Field(&Word::text, "TOPS")));
    // Id 4 is not in the dictionary. Selecting it must also let go of word 9, or setPlayed would
    // mark that one and the JSON would not be empty.
    dictionary.selectWordById(4);
    dictionary.setPlayed();
    EXPECT_TRUE(dictionary.getAnagrams().empty());
    EXPECT_EQ(dictionary.popPlayedWordsJson(), "");
}

TEST_F(DictionaryTest, ASeedFixesTheWordsOfARound) {
    const auto draw = [&](std::uint32_t seed, int count) {
        // The list is loaded anew for each round, so that no word counts as played from the round
        // before.
        D7Dictionary& dictionary = loadTenWords();
        dictionary.setSeed(seed);
        std::vector<int> ids;
        while (count-- > 0) {
            ids.push_back(dictionary.nextWordBySeed());
            dictionary.setPlayed();
        }
        return ids;
    };
    // The literal ids pin the generator and the way its numbers choose words: a change to either
    // changes the rounds that a seed stands for.
    EXPECT_THAT(draw(1, 4), ElementsAre(10, 6, 7, 1));
    EXPECT_THAT(draw(10000, 3), ElementsAre(2, 9, 3));
    // 9999 must give the same round as its product with 12345, which is 123437655 and still fits
    // an int.
    EXPECT_EQ(draw(9999, 10), draw(9999 * 12345, 10));

    // The seed is 2147483649, above the largest 32-bit int. Ten draws use up the ten words, and
    // the eleventh repeats the tenth, so it is taken off before the rest is compared.
    std::vector<int> all = draw(0x80000001, 11);
    EXPECT_EQ(all[10], all[9]);
    all.pop_back();
    EXPECT_THAT(all, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(DictionaryTest, TheRandomPickReachesEveryWord) {
    D7Dictionary& dictionary = loadTenWords();
    std::set<int> ids;
    // Even if each pick were independent, the chance of missing a given word would be 0.9 to the
    // power of 200, less than one in a billion.
    for (int pick = 0; pick < 200; ++pick) {
        ids.insert(dictionary.nextWordRandom());
        dictionary.setPlayed();
    }
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(DictionaryTest, MarksAreCollectedOnce) {
    // In the JSON, the second text stands for A, a quote, a backslash and B. It must be escaped
    // again on the way out.
    D7Dictionary& dictionary = load({entry(1, 1, "STOP"), entry(2, 2, R"(A\"\\B)"), entry(3, 3, "IDLE")});
    dictionary.selectWordById(2);
    dictionary.addGuessed();
    dictionary.addSolve();
    dictionary.selectWordById(1);
    dictionary.setPlayed();
    dictionary.addHint();
    dictionary.addHint();
    dictionary.addSkip();
    dictionary.addLosing();
    // The words come in the order of ids, though 2 was marked first, and IDLE is left out because
    // nothing happened to it. The two calls of addHint add up to 2.
    EXPECT_EQ(dictionary.popPlayedWordsJson(),
              R"({"word_id":1, "anagram_id":1, "word":"STOP", "skip":1, "hint":2, "solve":0, "guessed":0, )"
              R"("not_guessed":1 }, {"word_id":2, "anagram_id":2, "word":"A\"\\B", "skip":0, "hint":0, )"
              R"("solve":1, "guessed":1, "not_guessed":0 })");
    EXPECT_EQ(dictionary.popPlayedWordsJson(), "");
    // Collecting also sets the counts back, so that the same marks are not reported twice.
    EXPECT_EQ(dictionary.getWordByWordId(1)->hint, 0);
}

TEST(RecordsTest, AWordSplitsIntoLettersOfOneOrTwoBytes) {
    EXPECT_THAT(Word::splitString("café"), ElementsAre("c", "a", "f", "é"));
    EXPECT_THAT(Word::splitString("дом"), ElementsAre("д", "о", "м"));
    // A lead byte without its second byte stands alone when another letter follows, and is dropped
    // at the end of the text.
    EXPECT_THAT(Word::splitString("\xc3z\xc3"), ElementsAre("\xc3", "z"));
    EXPECT_THAT(Word::splitString(""), ElementsAre());
}

TEST(RecordsTest, AUsersTextsAreEscaped) {
    const User user{.userId = 7, .nick = "A\"nn", .email = "a\\b", .facebookId = 11, .twitterId = 22};
    // The ids are written as strings, and the two that were not set come out empty.
    EXPECT_EQ(user.toStringJSON(), R"({"id":"7", "nickname":"A\"nn", "email":"a\\b", "game_center_id":"", )"
                                   R"("google_play_id":"", "twitter_id":"22", "facebook_id":"11"})");
}

} // namespace
} // namespace backend
