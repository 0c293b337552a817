/*
 * Puts a client between the engine and its real HTTP client, so that a test can read requests and
 * bend replies. Each send first asks the network for an answer of its own; without one it goes on
 * to the real client, and the reply passes the tamper hook on its way back. Both kinds of reply
 * gather in one list, which is handed to the callbacks only on delivery. The client refers to the
 * network for its flags and replacements, so the network must live longer.
 */
#include "support/TestNetwork.h"

#include "AWS/BackEnd/Json.h"
#include "Wire/Cipher.h"
#include "Wire/Names.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

using namespace engine;

namespace support {
namespace {

backend::Cipher cipher() {
    return backend::Cipher(backend::sharedKey().value());
}

// The action is the part of the URL between the API path and the next slash. A body without
// encrypted data is noted whole, as it was sent.
TestNetwork::Sent decode(const HttpRequest& request) {
    const std::string action =
        request.url.substr(request.url.find(backend::apiPath) + backend::apiPath.size() + 1);
    const backend::JsonDocument envelope(*request.body);
    const std::string_view encrypted = envelope.root()["data_encrypted"].asText().value_or("");
    return {action.substr(0, action.find('/')),
            encrypted.empty() ? *request.body : cipher().decrypt(encrypted)};
}

} // namespace

class TestNetwork::Client : public HttpClient {
public:
    Client(TestNetwork& network, std::unique_ptr<HttpClient> real)
        : network(network), real(std::move(real)) {}

    void send(HttpRequest request, Callback onResponse) override {
        auto arrive = [this, onResponse](const HttpResponse& response) {
            arrived.emplace_back(onResponse, response);
        };
        if (const std::optional<HttpResponse> response = network.intercept(request)) {
            arrive(*response);
        } else {
            real->send(request, [this, request, arrive](HttpResponse reply) {
                if (network.tamper) {
                    network.tamper(request, reply);
                }
                arrive(reply);
            });
        }
    }

    void deliverResponses() override {
        // Runs even while replies are held, so that they are tampered with and stored on arrival;
        // only the callbacks wait.
        real->deliverResponses();
        if (network.holding) {
            return;
        }
        // The list is emptied before the first callback runs. A callback may send again and get an
        // answer at once, which would otherwise grow the vector under this loop; it now waits for
        // the next delivery.
        for (const auto& [onResponse, response] : std::exchange(arrived, {})) {
            onResponse(response);
        }
    }

    bool isWaiting() const override { return real->isWaiting(); }

private:
    TestNetwork& network;
    std::unique_ptr<HttpClient> real;
    std::vector<std::pair<Callback, HttpResponse>> arrived;
};

std::unique_ptr<HttpClient> TestNetwork::wrap(std::unique_ptr<HttpClient> real) {
    return std::make_unique<Client>(*this, std::move(real));
}

std::optional<HttpResponse> TestNetwork::intercept(const HttpRequest& request) {
    // Noted before the cut is looked at, so that requests which fail on a cut network count as
    // sent too.
    if (request.body) {
        sent.push_back(decode(request));
    }
    if (cut) {
        return HttpResponse{.error = "The network is cut"};
    }
    if (!request.body && request.url.starts_with("http://127.0.0.1:")) {
        return std::nullopt;
    }
    if (!request.body) {
        const auto found = downloads.find(request.url);
        return found == downloads.end() ? HttpResponse{404} : HttpResponse{200, found->second};
    }
    // The request just noted is the last in the list, and it has a body here, so its action is the
    // one to look up.
    const auto [first, end] = replacements.equal_range(sent.back().action);
    if (first == end) {
        return std::nullopt;
    }
    // Equal keys of a multimap keep the order of insertion, so the oldest replacement goes first.
    // Extracting it makes it serve one request only.
    return HttpResponse{200, replacements.extract(first).mapped()};
}

void TestNetwork::failNext(const std::string& action, backend::ErrorCode code) {
    // The reply still has status 200: the error is in the body, unlike that of a cut network.
    replaceNextReply(action, fmt::format(R"({{"action":"{}", "errors":[{{"error_code":{}}}]}})", action,
                                         static_cast<int>(code)));
}

void TestNetwork::answerNext(const std::string& action, const std::string& data) {
    replaceNextReply(
        action, fmt::format(R"({{"action":"{}", "data_encrypted":"{}"}})", action, cipher().encrypt(data)));
}

void TestNetwork::replaceNextReply(const std::string& action, std::string wholeBody) {
    replacements.emplace(action, std::move(wholeBody));
}

std::vector<std::string> TestNetwork::actions() const {
    std::vector<std::string> all;
    for (const Sent& request : sent) {
        all.push_back(request.action);
    }
    return all;
}

int TestNetwork::count(const std::string& action) const {
    return static_cast<int>(std::ranges::count(sent, action, &Sent::action));
}

// Searches from the newest request backwards.
std::string TestNetwork::last(const std::string& action) const {
    const auto found = std::ranges::find(sent.rbegin(), sent.rend(), action, &Sent::action);
    return found == sent.rend() ? "" : found->json;
}

} // namespace support
