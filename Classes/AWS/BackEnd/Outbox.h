#pragma once

#include "AWS/BackEnd/User.h"
#include "Wire/Names.h"

#include <deque>
#include <filesystem>
#include <string>

namespace backend {

// What the device itself measured of a game, for the stations that the server's counters do not cover.
struct MeasuredPlay {
    int seconds = 0;    // The clock's running seconds, cut to whole ones.
    int wordsIn45 = 0;  // The most words found within 45 seconds.
    int wordsFound = 0; // In this game.
};

// A finished game or round that the server has not acknowledged yet.
struct Upload {
    std::string key; // The server pays each key once, whatever token carries it.
    requests_enum kind = requests_enum::SendGame;
    int playerId = 0; // Who played it: only that player's sign-in sends it.
    std::string json; // The request, its key included, but not the members that follow.
    // A round's room, and the stage that its turn leads to, which may be known only once the result screen
    // has asked for the room.
    int roomId = 0;
    int stage = 0;
    MeasuredPlay measured;
    Balances aidChange; // Already made on the device: won less used.
    // For this run, until the screen that shows it lets it go. One that an earlier run left is never held.
    bool held = false;
    // Sent once, without resends or messages, to find out whether the server is back.
    bool isProbe = false;
};

// The uploads that wait for the server, oldest first. Each is on the device, in one file that is replaced
// whole, from the moment it is added until it is taken out: a quit, a crash or a restart loses none.
class Outbox {
public:
    // Reads what an earlier run left. A file that cannot be read is set aside, and the outbox starts empty.
    explicit Outbox(std::filesystem::path file);

    // Returns false when it could not be written, and then it is still held for this run.
    bool add(Upload upload);
    void remove(const std::string& key);
    void releaseAll();
    void setStage(const std::string& key, int stage);
    // The oldest that this player may send: one of theirs, or one played before anyone had signed in on the
    // device, and not held. Null when there is none.
    const Upload* oldestFor(int playerId) const;
    std::size_t size() const { return uploads.size(); }
    // Of all those that the player may send: what the device shows already and the server does not yet have.
    Balances waitingAidChange(int playerId) const;

private:
    bool save() const;

    std::filesystem::path file;
    std::deque<Upload> uploads;
};

} // namespace backend
