/*
 * Plays a client of a test server and compares its word lists, definitions and words of the day
 * with what the server was given. The fixture's tests send requests as signed-in players and may
 * move the server's clock or restart it. The last test starts a server without handing it any
 * words and asks as a visitor who has only a temporary token.
 */
#include "ServerTest.h"

#include <fstream>

using testing::HasSubstr;
using testing::Not;

namespace support {
namespace {

using ServerWordsTest = ServerTest;

TEST_F(ServerWordsTest, AListIsDownloadedAgainOnAResendAndNeverChanges) {
    const std::string oldToken = ann.token;
    const std::string list = ann.send("get_dictionary", R"("language":"ru","letters":4)").wordList();
    const int first = server.wordId("ГОРА");
    // Both words have the same letters, so they share one anagram_id, which is the word_id of the
    // first. With ids 7 and 8, the pairs are 7/7 and 8/7. Doubled braces are literal ones to fmt.
    EXPECT_EQ(list, fmt::format(R"([{{"word_id":{0},"anagram_id":{0},"word_text":"ГОРА"}},)"
                                R"({{"word_id":{1},"anagram_id":{0},"word_text":"РОГА"}}])",
                                first, first + 1));
    EXPECT_NE(ann.token, oldToken);

    // The file now holds another word in place of both, and the temporary stream closes it before
    // the server starts. The resent request must still bring the list as it was first served.
    server.stop();
    std::ofstream(server.settings().wordListFolder + "/ru-4.tsv") << "1\t1\tРЕКА\t1\t\n";
    server.start();
    EXPECT_EQ(ann.post(ann.lastRequest()).wordList(), list);
}

TEST_F(ServerWordsTest, AWordWithoutADefinitionSaysSoInItsLanguage) {
    const auto define = [&](int id) { return ann.send("get_definition", R"("word_id":{})", id); };
    EXPECT_EQ(define(server.wordId("STOP")).text("definition"), "To \"halt\".");
    EXPECT_EQ(define(server.wordId("POTS")).text("definition"), "There is no definition for this word.");
    EXPECT_EQ(define(server.wordId("РОГА")).text("definition"), "Для этого слова нет определения.");
    EXPECT_THAT(define(-1), IsRefused(ErrorCode::WrongParams));
}

TEST_F(ServerWordsTest, TheWordOfTheDayIsTheSameForAllAndHasADefinition) {
    std::set<std::string> words;
    for (int day = 0; day < 20; ++day) {
        server.setTime(TestServer::startTime + day * secondsPerDay);
        const ServerReply reply = ann.send("get_random_word", R"("language":"en")");
        EXPECT_THAT(reply.text("definition"), Not(HasSubstr("no definition")));
        // Bob asks a quarter of a day after Ann, so startTime has to lie further than that from
        // the next change of the word.
        server.setTime(server.now() + secondsPerDay / 4);
        EXPECT_EQ(bob.send("get_random_word", R"("language":"en")").text("word"), reply.text("word"));
        words.insert(reply.text("word"));
    }
    EXPECT_GT(words.size(), 5u);
}

TEST(ServerRealWordsTest, EveryListOfTheBuildIsServed) {
    const TestServer server;
    TestPlayer visitor(server.port());
    visitor.send("get_tmp_token", "");
    for (const char* language : {"da", "de", "en", "es", "fr", "it", "pt", "ru"}) {
        EXPECT_NE(visitor.send("get_random_word", R"("language":"{}")", language).text("definition"), "");
        for (int letters = 4; letters <= 7; ++letters) {
            const ServerReply reply =
                visitor.send("get_dictionary", R"("language":"{}","letters":{})", language, letters);
            // Each word is one flat object in the list, so counting the opening braces counts the
            // words.
            EXPECT_GE(std::count(reply.wordList().begin(), reply.wordList().end(), '{'), 400)
                << language << letters;
        }
    }
}

} // namespace
} // namespace support
