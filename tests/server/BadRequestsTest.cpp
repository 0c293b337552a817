/*
 * Sends malformed envelopes, wrong members and odd HTTP requests, and checks that each is turned
 * down without a trace in the game state or the sessions. The cases pass through one helper that
 * compares the database before and after, except for the last two tests, which speak HTTP directly
 * to control the headers. Ann signs the helper's requests and must still be able to play
 * afterwards.
 */
#include "ServerTest.h"

#include "Wire/Cipher.h"

#include <httplib.h>

namespace support {
namespace {

class ServerBadRequestsTest : public ServerTest {
protected:
    // Posts the request as Ann and compares the game state and the sessions with a copy taken
    // before it.
    void expectRefused(const server::Request& request, ErrorCode code) {
        // Cut to 200 bytes, since some of the bodies are hundreds of kilobytes or more.
        SCOPED_TRACE(request.action + " " + request.body.substr(0, 200));
        const auto everything = [&] { return std::pair(gameState(), server.sql("SELECT * FROM sessions")); };
        const auto before = everything();
        // With the clock a second further on, even a time stamp that a refused request wrote would
        // differ from the copy.
        server.setTime(server.now() + 1);
        EXPECT_THAT(ann.post(request), IsRefused(code));
        EXPECT_EQ(everything(), before);
    }

    void expectRefusedBody(const std::string& body, ErrorCode code) {
        // The action and the rest of the request are valid; the body is replaced after it was
        // built, so the refusal can be due to nothing else.
        server::Request request = ann.request("get_multiplayer_games", "");
        request.body = body;
        expectRefused(request, code);
    }
};

TEST_F(ServerBadRequestsTest, ABadEnvelopeIsRefused) {
    // Properly encrypted but under a different key, unlike "%%%", which isn't valid encoded text
    // at all.
    const std::string otherKeysText = backend::Cipher(backend::Key{1, 2, 3}).encrypt("{}");
    // The 500,000 brackets would exhaust the stack of a parser that calls itself for each level,
    // and the number has an exponent at the edge of what 32 bits hold.
    for (const std::string& body :
         {std::string(), std::string("{"), std::string("[]"), std::string("{}"), std::string(500'000, '['),
          std::string(R"({"a":0.00000000000000000001e-2147483639})"),
          std::string(R"({"data_encrypted":"%%%"})"),
          fmt::format(R"({{"data_encrypted":"{}"}})", otherKeysText)}) {
        expectRefusedBody(body, ErrorCode::WrongParams);
    }
    expectRefusedBody(R"({"data_encrypted":7})", ErrorCode::WrongParamType);
    expectRefusedBody(std::string(2 * server::Service::maxBodySize, ' '), ErrorCode::TooLarge);
    for (const std::string action : {"logout", "get_avatar", "login_by_gc", "nonsense"}) {
        expectRefused(ann.request(action, ""), ErrorCode::UnknownRequest);
    }
    EXPECT_EQ(ann.stones(), 1000);
}

TEST_F(ServerBadRequestsTest, BadMembersAreRefused) {
    const auto room = [](int rival, const std::string& rest) {
        return fmt::format(R"("rival_id":{},"rechallenge":0,"friend":0,{})", rival, rest);
    };
    // Each entry is otherwise plausible, so that one member is at fault. 4294967297 is 2^32 + 1
    // and would pass for room 1 if cut to 32 bits; "../en" would lead out of a folder if used in a
    // path; the byte \xff never occurs in UTF-8.
    const std::vector<std::tuple<std::string, std::string, ErrorCode>> cases{
        {"get_roominfo", "", ErrorCode::WrongParams},
        {"get_roominfo", R"("room_id":"1")", ErrorCode::WrongParamType},
        {"get_roominfo", R"("room_id":1.5)", ErrorCode::WrongParamType},
        {"get_roominfo", R"("room_id":4294967297)", ErrorCode::WrongParamType},
        {"get_dictionary", R"("language":"../en","letters":4)", ErrorCode::WrongParams},
        {"get_leaderboard", R"("language":"en","offset":-1,"count":20,"time_mode":"all")",
         ErrorCode::WrongParams},
        {"get_user_statistic", R"("language":"en","user_id":999)", ErrorCode::NoSuchUser},
        {"create_multiplayer_game", room(bob.id, R"("language":"en","letters":8)"), ErrorCode::WrongParams},
        {"create_multiplayer_game", room(ann.id, R"("language":"en","letters":4)"), ErrorCode::WrongParams},
        {"create_multiplayer_game", room(999, R"("language":"en","letters":4)"), ErrorCode::NoSuchUser},
        {"find_user", "\"email\":\"\xff\",\"type\":\"gp\"", ErrorCode::WrongParams},
        {"link_by_fb", R"("fb_id":0,"fb_email":"","fb_avatar":"")", ErrorCode::EmptyFacebookId},
        {"get_multiplayer_stones", R"("ids_fb":[null],"ids_tw":[])", ErrorCode::WrongParamType},
        // The first name has taken effect by the time the second is read.
        {"send_achievements", R"("achievement_names":["rate","unknown"])", ErrorCode::WrongParams},
    };
    for (const auto& [action, members, code] : cases) {
        expectRefused(ann.request(action, members), code);
    }
}

// The headers announce a compressed or a multipart body, but the bytes are neither. The server has
// to take them as they are and answer with its own error in an HTTP 200, not fail in the HTTP
// layer.
TEST_F(ServerBadRequestsTest, ABodyIsNeverUnpackedOrSplit) {
    for (const httplib::Headers& headers :
         {httplib::Headers{{"Content-Encoding", "gzip"}},
          httplib::Headers{{"Content-Type", "multipart/form-data; boundary=x"}}}) {
        const httplib::Result result =
            httplib::Client(server.url()).Post("/api/v0.001/get_tmp_token/", headers, "--x", "");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_THAT(ServerReply(result->body), IsRefused(ErrorCode::WrongParams));
    }
}

TEST_F(ServerBadRequestsTest, AFloodOfHeadersIsCutOff) {
    httplib::Headers headers;
    for (int count = 0; count < 10'000; ++count) {
        // Headers is a multimap, so the same name is kept ten thousand times instead of being
        // overwritten.
        headers.emplace("name", "value");
    }
    const httplib::Result result = httplib::Client(server.url())
                                       .Post("/api/v0.001/get_tmp_token/", headers,
                                             ann.request("get_tmp_token", "").body, "application/json");
    // The server may close the connection while the headers are still being sent, which leaves no
    // result, or may answer 400. Both count as cut off, and Ann's request then shows that it still
    // serves others.
    EXPECT_TRUE(!result || result->status == 400);
    EXPECT_EQ(ann.stones(), 1000);
}

} // namespace
} // namespace support
