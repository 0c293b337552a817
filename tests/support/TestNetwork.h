#pragma once

#include "Wire/ErrorCode.h"
#include "services/HttpClient.h"

#include <map>

namespace support {

// What lies between a game and its server. It notes the requests and goes wrong on demand. Nothing beyond
// this computer is ever reached through it.
class TestNetwork {
public:
    struct Sent {
        std::string action;
        std::string json; // Decrypted.
    };

    // While set, every request fails without reaching the server. The host still reports a network.
    bool cut = false;
    // While set, requests reach the server but their replies wait.
    bool holding = false;
    // What a GET of each address brings. Any other is not found, unless it is on 127.0.0.1.
    std::map<std::string, std::string> downloads;
    // Sees each reply of the server on its way back, and may change it.
    std::function<void(const engine::HttpRequest&, engine::HttpResponse&)> tamper;

    // The next request with the action gets this answer, and the server does not see it.
    void failNext(const std::string& action, backend::ErrorCode code = backend::ErrorCode::DatabaseFailed);
    // The data is the JSON that the game decrypts.
    void answerNext(const std::string& action, const std::string& data);
    void replaceNextReply(const std::string& action, std::string wholeBody);

    // Every send, so also each repeat of a failed one.
    std::vector<Sent> sent;
    std::vector<std::string> actions() const;
    int count(const std::string& action) const;
    // The JSON of the last request with the action, or the empty text.
    std::string last(const std::string& action) const;

    // The client for an engine that this network outlives.
    std::unique_ptr<engine::HttpClient> wrap(std::unique_ptr<engine::HttpClient> real);

private:
    class Client;

    // Nothing when the request is to go on to the server.
    std::optional<engine::HttpResponse> intercept(const engine::HttpRequest& request);

    std::multimap<std::string, std::string> replacements;
};

} // namespace support
