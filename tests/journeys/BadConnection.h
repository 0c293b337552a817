#pragma once

#include "support/GameDriver.h"

namespace support {

// Makes a game's connection drop, delay, lose and damage replies at random. It also fails the test when a
// request that is sent again changes any balance, game or room on the server a second time.
class BadConnection {
public:
    // Makes the server count its changes. Once for each server.
    static void audit(const TestServer& server);

    BadConnection(GameDriver& game, std::uint64_t seed);
    ~BadConnection() { game.network.tamper = nullptr; }

    // Lets the weather change. What others have done on the server until now is not held against this game.
    void wander();
    // Also when the other device has had its turn.
    void mend();
    // Before a restart: what the killed run's requests did, whose replies never came back, is not held
    // against the next run's.
    void forgetServed();

    int getResends() const { return resends; }

private:
    long long countChanges() const;
    void checkResend(const engine::HttpRequest& request, const engine::HttpResponse& reply);
    void spoil(engine::HttpResponse& reply);
    std::string withOddValue(const std::string& json);

    GameDriver& game;
    engine::Random random;
    int spoiltPercent = 0;
    std::optional<engine::HttpRequest> lastServed;
    long long changes = 0;
    int resends = 0;
};

} // namespace support
