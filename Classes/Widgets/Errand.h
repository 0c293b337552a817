#pragma once

#include <functional>

class Screen;

// Something that a screen does for the player through the server, one at a time: a request, or a chain in
// which each reply sends the next. The server client carries one request at once, so while the errand is on
// its way any result or failure is its own, and otherwise none is.
class Errand {
public:
    // The call-back runs when the errand ends without its result, after the player has been told.
    explicit Errand(Screen& screen, std::function<void()> onFailed = {});

    // Does nothing while one is pending. `send` runs once the client is free, and returns whether it sent.
    void begin(std::function<bool()> send);
    // Takes the answer of the request method that continues the chain.
    void goOn(bool sent);
    // Both do nothing, and end() returns false, unless the errand is on its way.
    bool end();
    void fail();

    bool isPending() const { return state != State::Idle; }
    bool isOnItsWay() const { return state == State::OnItsWay; }

private:
    enum class State { Idle, Waiting, OnItsWay };

    Screen& screen;
    std::function<void()> onFailed;
    State state = State::Idle;
};

// Fetches the player's stones and aids, which an opponent's move can change. The reply ends in the screen's
// onSendBonuses().
void askForBalances(Screen& screen);
