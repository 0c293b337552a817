/*
 * Checks how the server treats connections that are slow, stalled, idle or malformed. The tests
 * write raw HTTP through HandWrittenClient, which lets them send part of a request or leave a
 * reply unread, and they judge the status line, the body and whether the connection was closed.
 * TestPlayer supplies valid bodies and tokens and stands for the ordinary client that must still
 * be served. Several tests wait in real time for the server's own limits to run out.
 */
#include "ServerTest.h"

#include "Wire/Names.h"
#include "support/HandWrittenClient.h"

#include <thread>

using testing::HasSubstr;
using testing::StartsWith;

namespace support {
namespace {

using ServerConnectionsTest = ServerTest;

TEST_F(ServerConnectionsTest, SlowClientsAreDroppedAndKeepNobodyWaiting) {
    // More than a thread each would ever have been given.
    constexpr int slowClients = 300;
    // Sent one byte every half second to each client, so that the requests stay incomplete for as
    // long as possible.
    const std::string request = handWrittenPost("get_tmp_token", "", "{}");
    std::vector<HandWrittenClient> slow;
    for (int count = 0; count < slowClients; ++count) {
        slow.emplace_back(server.port());
    }
    // Both counts are written by the trickling thread while this one reads the first. The plain
    // int dropped is shared too, but it is read here only after the join.
    std::atomic<std::size_t> sentBytes = 0;
    std::atomic<std::size_t> sentWhenFirstDropped = 0;
    int dropped = 0;
    std::jthread trickle([&] {
        std::vector<bool> isDropped(slow.size());
        for (std::size_t next = 0; next < request.size() && dropped < slowClients; ++next) {
            for (std::size_t index = 0; index < slow.size(); ++index) {
                if (!isDropped[index] && slow[index].isDropped()) {
                    isDropped[index] = true;
                    ++dropped;
                    // Zero stands for nobody dropped yet, so only the first drop is recorded.
                    if (sentWhenFirstDropped == 0) {
                        sentWhenFirstDropped = next;
                    }
                }
                slow[index].send(request.substr(next, 1));
            }
            sentBytes = next + 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    });
    // Waits until all slow clients have sent their first byte, so that Ann connects while their
    // requests are half open.
    while (sentBytes == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // On a connection of its own, which has to be accepted among the slow ones.
    ann.connectTo(server.port());
    EXPECT_EQ(ann.stones(), 1000);
    const std::size_t sentWhenServed = sentBytes;
    trickle.join();
    EXPECT_EQ(dropped, slowClients);
    // Ann had her answer before the first slow client was dropped, so she did not get in merely
    // because a drop had made room.
    EXPECT_LT(sentWhenServed, sentWhenFirstDropped);
}

TEST(ServerSlowReaderTest, AReaderWhoStallsKeepsNoneOfTheReplyOnceTheServerGivesUp) {
    // The wait below must outlast the time the server gives a reader, hence the two seconds on
    // top.
    constexpr auto replyLimit = std::chrono::seconds(20);
    const TestServer server;
    TestPlayer visitor(server.port());
    visitor.send("get_tmp_token", "");
    // The largest list.
    const server::Request request = visitor.request("get_dictionary", R"("language":"es","letters":7)");
    const HandWrittenClient reader(server.port());
    reader.send(handWrittenPost("get_dictionary", fmt::format("token: {}\r\n", request.token), request.body));
    // Takes just the first piece and then stops reading, so that the rest of the reply backs up
    // towards the server.
    const std::string head = reader.receiveSome();
    ASSERT_THAT(head, StartsWith("HTTP/1.1 200"));
    const std::string length = "Content-Length: ";
    // The whole reply is its body plus its head with the four characters of the blank line: a
    // length of 5000 with the blank line at 150 makes 5154.
    const std::size_t replySize =
        std::stoul(head.substr(head.find(length) + length.size())) + head.find("\r\n\r\n") + 4;

    std::this_thread::sleep_for(replyLimit + std::chrono::seconds(2));
    // What the kernel still held for the reader on either side.
    EXPECT_LT(head.size() + reader.receive().size(), replySize / 2);
}

TEST_F(ServerConnectionsTest, WhatIsNoRequestGetsNoReplyOfTwoHundred) {
    constexpr auto close = "Connection: close\r\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {fmt::format("GET {}/get_tmp_token/ HTTP/1.1\r\n{}\r\n", backend::apiPath, close), "HTTP/1.1 404"},
        {fmt::format("POST /elsewhere/ HTTP/1.1\r\n{}Content-Length: 0\r\n\r\n", close), "HTTP/1.1 404"},
        {fmt::format("POST {}/a/b/ HTTP/1.1\r\n{}Content-Length: 0\r\n\r\n", backend::apiPath, close),
         "HTTP/1.1 404"},
        {"NONSENSE\r\n\r\n", "HTTP/1.1 400"},
        // Cut short: a resend may help.
        {handWrittenPost("get_tmp_token", close, "{}").substr(0, 80), "HTTP/1.1 400"},
    };
    for (const auto& [request, reply] : cases) {
        SCOPED_TRACE(request);
        const HandWrittenClient client(server.port());
        client.send(request);
        // The end of sending tells the server that nothing more will come, so the request cut
        // short is answered rather than waited for.
        client.finishSending();
        EXPECT_THAT(client.receive(), StartsWith(reply));
    }
}

TEST_F(ServerConnectionsTest, AKeptAliveConnectionThatIdlesIsClosed) {
    const HandWrittenClient client(server.port());
    client.send(handWrittenPost("get_tmp_token", "", ann.request("get_tmp_token", "").body));
    EXPECT_THAT(client.receiveSome(), StartsWith("HTTP/1.1 200"));
    // Nothing more arrives before the server closes the connection, so the read ends empty.
    EXPECT_EQ(client.receive(), "");
    EXPECT_TRUE(client.isDropped());
    // Ann's connection has idled as long and is closed as well, perhaps only as her next request goes out on
    // it: that one may be lost, as it would be for any client, and she goes on over a new one.
    ann.sendBonuses(0, 0, 0, 0);
    EXPECT_EQ(ann.stones(), 1000);
}

TEST_F(ServerConnectionsTest, AnOversizedBodyIsRefusedUnread) {
    const HandWrittenClient client(server.port());
    // Only the head is sent. A reply can therefore come only from the announced length, not from
    // reading the body.
    client.send(fmt::format("POST {}/get_tmp_token/ HTTP/1.1\r\nContent-Length: {}\r\n\r\n", backend::apiPath,
                            100 * server::Service::maxBodySize));
    const std::string reply = client.receive();
    ASSERT_THAT(reply, StartsWith("HTTP/1.1 200"));
    // What follows would be read as the next request.
    EXPECT_THAT(reply, HasSubstr("Connection: close"));
    // The refusal travels in the body, under a status of 200.
    EXPECT_THAT(ServerReply(reply.substr(reply.find("\r\n\r\n") + 4)), IsRefused(ErrorCode::TooLarge));
}

TEST_F(ServerConnectionsTest, ABodyFollowsTheGoAhead) {
    const std::string body = ann.request("get_tmp_token", "").body;
    const std::string request =
        handWrittenPost("get_tmp_token", "Expect: 100-continue\r\nConnection: close\r\n", body);
    const HandWrittenClient client(server.port());
    // Holds the body back after the head, since the client has asked for leave to send it.
    client.send(request.substr(0, request.size() - body.size()));
    EXPECT_EQ(client.receiveSome(), "HTTP/1.1 100 Continue\r\n\r\n");
    client.send(body);
    // The final reply follows the interim one on the same connection and must carry a token, which
    // shows that the late body was read.
    const std::string reply = client.receive();
    ASSERT_THAT(reply, StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(ServerReply(reply.substr(reply.find("\r\n\r\n") + 4)).has("token"));
}

} // namespace
} // namespace support
