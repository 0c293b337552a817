#pragma once

#include "AWS/BackEnd/User.h"
#include "Wire/Names.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DiskWriter;
}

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
    // Who played it, and only that player's sign-in sends it. Zero when nobody had signed in: the first
    // account that it is sent for claims it, on the disk before it goes.
    int playerId = 0;
    // Played on a guest account, which a merge hands over to the account that takes it in.
    bool byGuest = false;
    std::string json; // The request, its key included, but not the members that follow.
    // A round's room, and the stage that its turn leads to, which may be known only once the result screen
    // has asked for the room.
    int roomId = 0;
    int stage = 0;
    MeasuredPlay measured;
    Balances aidChange; // Already made on the device: won less used.
    // Kept back from sending in this run until the screen that shows it lets it go. Never on the disk: one
    // that an earlier run left goes as soon as its player is signed in.
    bool held = false;
    // Sent once, without resends or messages, to find out whether the server is back.
    bool isProbe = false;
};

// What the reading of the outbox's folder found that it could not use.
struct UnreadUploads {
    // Set aside under a name of its own, beside the others.
    int damaged = 0;
    // Left where it is, such as a file that the player may not read; a later run tries again.
    int unreadable = 0;
    std::filesystem::path firstUnreadable;
};

// The uploads that wait for the server, oldest first. Each stands alone in a file of its own in one folder,
// from the moment it is added until it is taken out: a quit, a crash or a restart loses none, damage to one
// file loses that upload alone, and each change writes only the file that it concerns. The disk writer writes
// them away from the frames; the outbox's end waits for it.
class Outbox {
public:
    // Reads what earlier runs left in the folder, and moves over the uploads of the single file that older
    // versions kept, which is then removed, or set aside when a line of it was damaged. A file that cannot be
    // parsed is set aside; one that cannot be opened stays, and its name is never taken by a new upload.
    Outbox(engine::DiskWriter& writer, std::filesystem::path folder, std::filesystem::path formerFile);
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;
    ~Outbox();

    // An upload whose file cannot be written is sent in this run only.
    void add(Upload upload);
    void remove(const std::string& key);
    void releaseAll();
    void setStage(const std::string& key, int stage);
    // Gives an upload that nobody had signed in for to the player, before it is sent for them: the call-back
    // runs once its file says so, or could not be written, and at once when there is nothing to claim.
    void claim(const std::string& key, int playerId, bool byGuest, std::function<void()> claimed);
    // The uploads of guest accounts belong to this account: after a merge the one that took the guest in,
    // or the guest that replaces one which the server no longer knows.
    void giveGuestUploadsTo(int playerId, bool toGuest);
    // After the guest account has been deleted, with all it had.
    void dropGuestUploads();
    // The oldest that this player may send: one of theirs, or one played before anyone had signed in on the
    // device, and not held. Null when there is none.
    const Upload* oldestFor(int playerId) const;
    std::size_t size() const { return uploads.size(); }
    bool contains(const std::string& key) const;
    // Oldest first.
    std::vector<std::string> keys() const;
    // Whether the upload waits in this run alone, since its file could not be written.
    bool isUnsaved(const std::string& key) const;
    // Whether its file is still being written, so that it is not yet known whether it can be kept.
    bool isBeingSaved(const std::string& key) const;
    const UnreadUploads& unread() const { return unreadFiles; }
    // Of all those that the player may send: what the device shows already and the server does not yet have.
    Balances waitingAidChange(int playerId) const;

private:
    struct Entry {
        Upload upload;
        std::string fileName; // Never changes once given, and is never given to another upload.
        int writes = 0;       // Asked of the disk writer and not yet ended.
        bool unsaved =
            false; // The last write failed: the file is gone, and the upload lives in this run alone.
    };

    void readFolder();
    void moveFormerFile(const std::filesystem::path& formerFile);
    void noteUnreadable(const std::filesystem::path& file);
    // Has the entry's file written. When that fails, the entry is kept for this run alone, and no earlier
    // content of its file outlasts the change.
    void write(Entry& entry, std::function<void()> then = {});
    std::string nextFileName();
    void erase(const Entry& entry);
    std::deque<Entry>::iterator find(const std::string& key);
    const Entry* entryOf(const std::string& key) const;

    engine::DiskWriter& writer;
    // The disk writer's call-backs may come after the outbox has ended.
    std::shared_ptr<Outbox*> self = std::make_shared<Outbox*>(this);
    std::filesystem::path folder;
    std::deque<Entry> uploads;
    unsigned long long nextNumber = 1; // Of the next file, above every name in the folder.
    UnreadUploads unreadFiles;
};

} // namespace backend
