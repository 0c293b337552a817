#pragma once

#include "AWS/BackEnd/BackEnd.h"
#include "backend/support/RecordingGame.h"
#include "services/Services.h"
#include "support/TemporaryFolder.h"

#include <deque>

namespace backend {

// Keeps every request, and answers only when it is told to.
class ScriptedHttp : public engine::HttpClient {
public:
    void send(engine::HttpRequest request, Callback onResponse) override;
    void deliverResponses() override {}
    bool isWaiting() const override { return !waiting.empty(); }

    // Answers the oldest request that is still waiting.
    void respond(const engine::HttpResponse& response);

    std::vector<engine::HttpRequest> sent;
    // Looks at each request as it goes.
    std::function<void(const engine::HttpRequest&)> watch;

private:
    std::deque<Callback> waiting;
};

const Cipher& testCipher();
// The body of a reply that carries this data.
std::string replyWith(std::string_view data, std::string_view dataPublic = "{}");

// A server client in an app of its own, with a temporary folder, "en" and 4 selected, and a scripted network.
class Client {
public:
    Client();

    // Each answers the request in flight and returns the calls that followed.
    std::string respond(std::string body);
    std::string reply(std::string_view data) { return respond(replyWith(data)); }
    // Lets the clock run on, and the timers that fall due meanwhile go off.
    void letTimePass(std::time_t seconds);
    // As a frame does: the files that were asked for are written, and what waited for them goes on.
    void settle();

    void connect();
    // As player 7, with the token "t1".
    void logIn();
    // Writes the selection's file and loads it.
    bool installWords(std::string_view list);
    // Holds a dictionary of one word, which has been played and guessed.
    void playWord();

    support::TemporaryFolder folder;
    RecordingGame game;
    std::time_t now = 1'750'000'000;
    engine::Services services;
    ScriptedHttp& http;
    BackEnd& backEnd;
};

} // namespace backend
