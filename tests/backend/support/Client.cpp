/*
 * Implements the scripted network and the client harness that the tests share. Requests pile up in
 * ScriptedHttp until respond runs the oldest callback; Client then settles disk work and hands
 * back what the game recorded. Time moves only through letTimePass.
 */
#include "backend/support/Client.h"

namespace backend {

void ScriptedHttp::send(engine::HttpRequest request, Callback onResponse) {
    if (watch) {
        watch(request);
    }
    sent.push_back(std::move(request));
    waiting.push_back(std::move(onResponse));
}

void ScriptedHttp::respond(const engine::HttpResponse& response) {
    // The callback is copied and taken off the queue before it runs, because it may send a further
    // request and so change the queue. at(0) throws if nothing waits.
    const Callback onResponse = waiting.at(0);
    waiting.pop_front();
    onResponse(response);
}

const Cipher& testCipher() {
    // The key is read on first use and kept, so a later change of the environment does not reach
    // this cipher.
    static const Cipher cipher(sharedKey().value());
    return cipher;
}

std::string replyWith(std::string_view data, std::string_view dataPublic) {
    return fmt::format(R"({{"errors":[], "data_encrypted":"{}", "data_public":{}}})",
                       testCipher().encrypt(data), dataPublic);
}

// services owns the ScriptedHttp that http refers to, so it must be declared, and thereby built,
// before http.
Client::Client()
    : services({.writableFolder = folder.path,
                .http = std::make_unique<ScriptedHttp>(),
                .clock = [this] { return now; },
                .randomSeed = 1}),
      http(static_cast<ScriptedHttp&>(*services.http)), backEnd(BackEnd::getInstance()) {
    backEnd.attach(game, game);
    backEnd.setLanguage("en");
    backEnd.setLetters(4);
}

std::string Client::respond(std::string body) {
    http.respond({.status = 200, .body = std::move(body)});
    settle();
    return game.takeCalls();
}

void Client::letTimePass(std::time_t seconds) {
    // Going second by second lets a timer that is set along the way fall due within the same call.
    for (; seconds > 0; --seconds) {
        ++now;
        services.runDueTasks();
        settle();
    }
}

void Client::settle() {
    services.disk.wait();
    services.disk.deliverResults();
}

void Client::connect() {
    backEnd.Connect("phone");
    reply(R"({"token":"temporary"})");
}

void Client::logIn() {
    connect();
    backEnd.loginAsAnon("Guest7", "");
    reply(R"({"user_id":7, "nickname":"Guest7", "token":"t1", "stones":1000, "bonus_skip_count":5,
              "bonus_hint_count":4, "bonus_solve_count":2})");
}

bool Client::installWords(std::string_view list) {
    engine::replaceFile(BackEnd::getLocalDictionaryPath("en", 4), testCipher().encrypt(list));
    return backEnd.loadDictionaryFromDevice();
}

void Client::playWord() {
    installWords(R"([{"word_id":1, "anagram_id":2, "word_text":"STOP"}])");
    backEnd.getCurrentDictionary()->setPlayed();
    backEnd.getCurrentDictionary()->addGuessed();
}

} // namespace backend
