/*
 * Adds up the balances to show, anew at each call, from the stored server totals and the changes
 * that are not yet in them. Whatever alters one of these parts here also raises the revision, and
 * followBalances() compares revisions once a frame to learn when to redraw.
 */
#include "Core/Wallet.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/Singleton.h"
#include "Core/StoredKeys.h"
#include "services/Services.h"

#include <array>
#include <utility>

using namespace engine;
using backend::Balances;

namespace {

// Loading and keeping both run through this table, so a total left out of it would not outlast the
// run.
constexpr std::array keptTotals{
    std::pair{key::stones, &Balances::stones},
    std::pair{key::skips, &Balances::skips},
    std::pair{key::hints, &Balances::hints},
    std::pair{key::solves, &Balances::solves},
};

constexpr auto followSchedule = "balances";

} // namespace

Wallet::Wallet() : playerId(services().store.getInt(key::totalsPlayer)) {
    for (const auto& [name, member] : keptTotals) {
        server.*member = services().store.getInt(name);
    }
}

Balances Wallet::balances() const {
    Balances change = backend::BackEnd::getInstance().waitingAidChange(playerId);
    // The handle turns false when the play screen goes, and the changes of its unfinished game
    // drop out of the sum.
    if (playScreen) {
        change = change + game;
    }
    Balances shown = backend::withAidChange(server, change);
    if (payingScreen) {
        shown.stones -= paidAhead;
    }
    return shown;
}

void Wallet::setServerTotals(int player, const Balances& totals) {
    playerId = player;
    server = totals;
    keepServerTotals();
    changed();
}

void Wallet::keepServerTotals() const {
    services().store.setInt(key::totalsPlayer, playerId);
    for (const auto& [name, member] : keptTotals) {
        services().store.setInt(name, server.*member);
    }
}

void Wallet::openGame(Handle<Node> screen) {
    playScreen = std::move(screen);
    game = {};
    changed();
}

void Wallet::changeGame(const Balances& change) {
    game = game + change;
    changed();
}

Balances Wallet::closeGame() {
    playScreen = {};
    changed();
    // Leaves an empty change behind, so that a second call cannot hand over the same aids again.
    return std::exchange(game, {});
}

void Wallet::payAhead(Handle<Node> screen, int stones) {
    payingScreen = std::move(screen);
    paidAhead = stones;
    changed();
}

void Wallet::settlePayment(bool accepted) {
    // With 100 stones and a price of 30, 70 show before and after an acceptance, as the 30 pass
    // from paidAhead into the server's total.
    if (accepted && payingScreen) {
        // As the server has done, until its next totals.
        server.stones -= paidAhead;
        keepServerTotals();
    }
    payingScreen = {};
    paidAhead = 0;
    changed();
}

void followBalances(Node& node, std::function<void()> show) {
    show();
    node.schedule(followSchedule, [shown = Singleton::getInstance().wallet.getRevision(),
                                   show = std::move(show)](float) mutable {
        const int revision = Singleton::getInstance().wallet.getRevision();
        // Several changes between two frames, say from revision 5 to 7, cause one redraw.
        if (std::exchange(shown, revision) != revision) {
            show();
        }
    });
}
