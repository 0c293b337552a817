#include "backend/support/Exchanges.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <regex>
#include <set>
#include <thread>

namespace backend {
namespace {

// A finished game or round, which the client hands to its outbox rather than sends at once.
bool isUpload(const Exchange& exchange) {
    // The action alone does not decide it, since skipping a multiplayer game goes under the same
    // action; only a finished round needs a played word.
    return exchange.action == "send_game" ||
           (exchange.action == "send_multiplayer_game" && exchange.needs == Needs::PlayedWord);
}

// The request that the body holds, and the upload's key, which is new for every upload, taken out.
std::pair<std::string, std::string> readBody(const std::string& body, bool isPublic) {
    static const std::regex envelope(R"re(\{"data_encrypted":"([^"]*)", "data_public":(.*)\})re");
    static const std::regex key(R"re(, "upload_key":"([^"]+)")re");
    std::smatch parts;
    // A body of another form gives two empty strings, so the comparison with the expected request
    // fails instead of the parsing.
    if (!std::regex_match(body, parts, envelope)) {
        return {};
    }
    const std::string request = isPublic ? parts[2].str() : testCipher().decrypt(parts[1].str());
    std::smatch found;
    const bool hasKey = std::regex_search(request, found, key);
    // The key differs each time and can't stand in the table, so it is cut out together with the
    // comma before it. The match points into request, which stays unchanged because
    // regex_replace() returns a new string.
    return {std::regex_replace(request, key, ""), hasKey ? found[1].str() : ""};
}

// Answers one exchange on a loopback port, and checks what arrives.
class OneExchangeServer {
public:
    // The handler keeps a reference to the exchange and runs on the server's thread, so the
    // exchange has to outlive this object.
    explicit OneExchangeServer(const Exchange& exchange) {
        server.Post("/api/v0.001/" + exchange.action + "/", [&](const httplib::Request& request,
                                                                httplib::Response& response) {
            const bool isPublic = exchange.action.starts_with("link_");
            EXPECT_EQ(request.get_header_value("deviceid"), "phone");
            const auto [sent, uploadKey] = readBody(request.body, isPublic);
            EXPECT_EQ(sent, exchange.request);
            EXPECT_EQ(!uploadKey.empty(), isUpload(exchange));
            response.set_content(replyWith(exchange.reply, exchange.replyPublic), "application/json");
        });
        // Closes the connection after one exchange, so that no idle connection holds up the stop.
        server.set_keep_alive_max_count(1);
        server.new_task_queue = [] { return new httplib::ThreadPool(1); };
        // The port is bound before the thread starts, so the address is known and valid when the
        // constructor returns.
        address = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
    }

    ~OneExchangeServer() {
        // A stop() before the server listens would have no effect, and the thread's join would
        // then wait forever.
        while (!server.is_running()) {
            std::this_thread::yield();
        }
        server.stop();
    }

    std::string address;

private:
    httplib::Server server;
    // Declared after the server, so it is joined before the server that it runs is destroyed.
    std::jthread thread;
};

TEST(RequestsTest, AllTravelOverHttpAndDeliverTheirResults) {
    std::set<std::string> actions;
    for (const Exchange& exchange : allExchanges()) {
        SCOPED_TRACE(exchange.action);
        const OneExchangeServer server(exchange);
        Client client;
        prepare(client, exchange.needs);
        // Comes after prepare(), which brings the client to the needed state without the network;
        // only the exchange itself goes over HTTP.
        client.services.http = engine::makeHttpClient();
        client.backEnd.setServerAddress(server.address);

        ASSERT_TRUE(exchange.send(client.backEnd));
        while (client.backEnd.isBusy()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Responses reach the client only through this call, on the test's own thread, so the
            // loop has to keep making it.
            client.services.http->deliverResponses();
        }
        EXPECT_EQ(client.game.takeCalls(), exchange.calls);
        actions.insert(exchange.action);
    }
    // A set counts an action once, however many exchanges share it.
    EXPECT_EQ(actions.size(), 27u);
}

TEST(RequestsTest, EachIsRefusedOneStepTooEarly) {
    for (const Exchange& exchange : allExchanges()) {
        if (exchange.needs != Needs::Nothing) {
            Client client;
            // Relies on the values of Needs standing in the order in which a client reaches them,
            // so that one less is the step before.
            prepare(client, static_cast<Needs>(static_cast<int>(exchange.needs) - 1));
            EXPECT_FALSE(exchange.send(client.backEnd)) << exchange.action;
            EXPECT_FALSE(client.http.isWaiting()) << exchange.action;
            EXPECT_EQ(client.game.takeCalls(), "") << exchange.action;
        }
    }
}

TEST(RequestsTest, EachIsRefusedWhileAnotherIsOutAndCanBeSentOnceThatHasFailed) {
    for (const Exchange& exchange : allExchanges()) {
        SCOPED_TRACE(exchange.action);
        Client client;
        // The random word that keeps the client busy needs a connection itself, even where the
        // exchange needs nothing.
        prepare(client, std::max(exchange.needs, Needs::Connection));
        client.backEnd.getRandomWord();
        // For an upload, false means only that nothing was sent now; the outbox has taken the game
        // all the same, as the count below shows.
        EXPECT_FALSE(exchange.send(client.backEnd));
        EXPECT_EQ(client.respond("{}"), "failed(get_random_word)");

        // An upload waits in the outbox, with its played words, until the client is free.
        if (isUpload(exchange)) {
            client.backEnd.sendOutbox();
            EXPECT_EQ(client.backEnd.countWaitingUploads(), 1u);
        } else {
            EXPECT_TRUE(exchange.send(client.backEnd));
        }
        EXPECT_TRUE(client.backEnd.isBusy());
        // A refused game is told as what it is, and not as trouble with the server or the connection.
        const std::string told = isUpload(exchange)
                                     ? "refusedUpload(" + client.backEnd.getUploadInFlight() + ")"
                                     : "popup alert(20101)";
        EXPECT_EQ(client.respond(R"({"errors":[{"error_code":20101}]})"),
                  told + " failed(" + exchange.action + ")");
        EXPECT_EQ(client.backEnd.countWaitingUploads(), 0u) << "the server's verdict on it stands";
    }
}

} // namespace
} // namespace backend
