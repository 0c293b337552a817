#include "backend/support/Exchanges.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <set>
#include <thread>

namespace backend {
namespace {

// Answers one exchange on a loopback port, and checks what arrives.
class OneExchangeServer {
public:
    explicit OneExchangeServer(const Exchange& exchange) {
        server.Post("/api/v0.001/" + exchange.action + "/", [&](const httplib::Request& request,
                                                                httplib::Response& response) {
            const bool isPublic = exchange.action.starts_with("link_");
            EXPECT_EQ(request.get_header_value("deviceid"), "phone");
            EXPECT_EQ(request.body, fmt::format(R"({{"data_encrypted":"{}", "data_public":{}}})",
                                                isPublic ? "" : testCipher().encrypt(exchange.request),
                                                isPublic ? exchange.request : "{}"))
                << "expected to hold " << exchange.request;
            response.set_content(replyWith(exchange.reply, exchange.replyPublic), "application/json");
        });
        server.set_keep_alive_max_count(1);
        server.new_task_queue = [] { return new httplib::ThreadPool(1); };
        address = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
    }

    ~OneExchangeServer() {
        while (!server.is_running()) {
            std::this_thread::yield();
        }
        server.stop();
    }

    std::string address;

private:
    httplib::Server server;
    std::jthread thread;
};

TEST(RequestsTest, AllTravelOverHttpAndDeliverTheirResults) {
    std::set<std::string> actions;
    for (const Exchange& exchange : allExchanges()) {
        SCOPED_TRACE(exchange.action);
        const OneExchangeServer server(exchange);
        Client client;
        prepare(client, exchange.needs);
        client.services.http = engine::makeHttpClient();
        client.backEnd.setServerAddress(server.address);

        ASSERT_TRUE(exchange.send(client.backEnd));
        while (client.backEnd.isBusy()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            client.services.http->deliverResponses();
        }
        EXPECT_EQ(client.game.takeCalls(), exchange.calls);
        actions.insert(exchange.action);
    }
    EXPECT_EQ(actions.size(), 27u);
}

TEST(RequestsTest, EachIsRefusedOneStepTooEarly) {
    for (const Exchange& exchange : allExchanges()) {
        if (exchange.needs != Needs::Nothing) {
            Client client;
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
        prepare(client, std::max(exchange.needs, Needs::Connection));
        client.backEnd.getRandomWord();
        EXPECT_FALSE(exchange.send(client.backEnd));
        EXPECT_EQ(client.respond("{}"), "failed(get_random_word)");

        // An upload has kept its played words.
        EXPECT_TRUE(exchange.send(client.backEnd));
        EXPECT_EQ(client.respond(R"({"errors":[{"error_code":20101}]})"),
                  "popup alert(20101) failed(" + exchange.action + ")");
    }
}

} // namespace
} // namespace backend
