#pragma once

#include "AWS/BackEnd/User.h"
#include "scene/Node.h"

#include <functional>

// What the device shows of the player's stones, skips, hints and solves, and the one way to change it. It is
// the server's last totals, kept across runs, with the aids that the waiting uploads and the game under way
// have used or won, and a price that the server has not taken yet. So it is right from the start, with the
// server there or not. Whatever shows a balance follows it with followBalances().
class Wallet {
public:
    // With the totals that an earlier run kept.
    Wallet();

    backend::Balances balances() const;
    // Grows with every change of the balances.
    int getRevision() const { return revision; }

    // From every reply of the server that holds them. They count the uploads that it has acknowledged.
    void setServerTotals(int playerId, const backend::Balances& totals);

    // The aids of the game on this play screen count until its upload takes them over, or the screen goes.
    void openGame(engine::Handle<engine::Node> playScreen);
    void changeGame(const backend::Balances& change);
    // What the game has changed, for its upload.
    backend::Balances closeGame();

    // A price that shows as paid while the screen waits for the server, which takes it only if it accepts.
    void payAhead(engine::Handle<engine::Node> screen, int stones);
    void settlePayment(bool accepted);

private:
    void keepServerTotals() const;
    void changed() { ++revision; }

    int playerId = 0; // Whose totals they are.
    backend::Balances server;
    engine::Handle<engine::Node> playScreen;
    backend::Balances game;
    engine::Handle<engine::Node> payingScreen;
    int paidAhead = 0;
    int revision = 0;
};

// Runs `show` at once, and again in the first frame after each change of the balances, while the node is on
// stage.
void followBalances(engine::Node& node, std::function<void()> show);
