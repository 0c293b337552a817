#include "storage/Schema.h"

#include "storage/Players.h"

#include <array>

namespace server {
namespace {

constexpr int applicationId = 0x44727537;

// Times are seconds since 1970.
constexpr const char* schema = R"(
CREATE TABLE players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    nickname TEXT NOT NULL COLLATE NOCASE,
    service_hash TEXT UNIQUE, -- Of the game-service id.
    device_hash TEXT,         -- Of the device that owns an anonymous account.
    stones INTEGER NOT NULL DEFAULT 0 CHECK (stones >= 0),
    skips INTEGER NOT NULL DEFAULT 0 CHECK (skips >= 0),
    hints INTEGER NOT NULL DEFAULT 0 CHECK (hints >= 0),
    solves INTEGER NOT NULL DEFAULT 0 CHECK (solves >= 0),
    daily_aid_day INTEGER NOT NULL DEFAULT -1,
    wins INTEGER NOT NULL DEFAULT 0,
    rechallenges INTEGER NOT NULL DEFAULT 0,
    friend_matches INTEGER NOT NULL DEFAULT 0,
    has_merged INTEGER NOT NULL DEFAULT 0,
    banned INTEGER NOT NULL DEFAULT 0,
    -- Paid for the definitions of the words that the player lost at the end of games.
    definition_stones INTEGER NOT NULL DEFAULT 0,
    registered_at INTEGER NOT NULL,
    active_at INTEGER NOT NULL
);
CREATE INDEX players_by_nickname ON players (nickname);
CREATE INDEX players_by_activity ON players (active_at);

CREATE TABLE sessions (
    id INTEGER PRIMARY KEY,
    player_id INTEGER REFERENCES players ON DELETE CASCADE, -- NULL for a temporary token.
    opened_at INTEGER NOT NULL,
    used_at INTEGER NOT NULL,
    token_hash TEXT NOT NULL,
    previous_hash TEXT NOT NULL DEFAULT '',
    fingerprint TEXT NOT NULL DEFAULT '',
    reply TEXT NOT NULL DEFAULT ''
);
CREATE INDEX sessions_by_player ON sessions (player_id, opened_at);

CREATE TABLE links (
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    network TEXT NOT NULL,
    social_id INTEGER NOT NULL,
    email TEXT NOT NULL COLLATE NOCASE,
    avatar TEXT NOT NULL,
    UNIQUE (player_id, network),
    UNIQUE (network, social_id)
);
CREATE INDEX links_by_email ON links (email);

CREATE TABLE achievements (
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    name TEXT NOT NULL,
    stage INTEGER NOT NULL,
    approved INTEGER NOT NULL,
    PRIMARY KEY (player_id, name)
) WITHOUT ROWID;

CREATE TABLE games (
    id INTEGER PRIMARY KEY,
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    language TEXT NOT NULL,
    letters INTEGER NOT NULL,
    score INTEGER NOT NULL,
    seconds INTEGER NOT NULL,
    is_round INTEGER NOT NULL,
    played_at INTEGER NOT NULL,
    words TEXT NOT NULL, -- JSON: [[word id, anagram id, guessed, missed], ...]
    -- The most words that the game itself can have found, and the finds of its words, which may be those
    -- of earlier games as well.
    finds INTEGER NOT NULL DEFAULT 0,
    listed_finds INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX games_by_player ON games (player_id, language, score, seconds, is_round);

-- The words of all of a player's games, summed.
CREATE TABLE player_words (
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    language TEXT NOT NULL,
    letters INTEGER NOT NULL,
    anagram_id INTEGER NOT NULL,
    word_id INTEGER NOT NULL,
    guessed INTEGER NOT NULL,
    missed INTEGER NOT NULL,
    round_guessed INTEGER NOT NULL,
    round_missed INTEGER NOT NULL,
    PRIMARY KEY (player_id, language, letters, anagram_id, word_id)
) WITHOUT ROWID;

CREATE TABLE rankings (
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    language TEXT NOT NULL,
    period INTEGER NOT NULL, -- A week, or 0 for all time.
    score INTEGER NOT NULL,
    PRIMARY KEY (player_id, language, period)
) WITHOUT ROWID;
CREATE INDEX rankings_in_order ON rankings (language, period, score DESC, player_id);

-- How many players each band of 128 points holds, so that a rank is not counted player by player.
CREATE TABLE ranking_bands (
    language TEXT NOT NULL,
    period INTEGER NOT NULL,
    band INTEGER NOT NULL, -- Its highest score.
    players INTEGER NOT NULL,
    PRIMARY KEY (language, period, band)
) WITHOUT ROWID;
CREATE TRIGGER ranking_added AFTER INSERT ON rankings BEGIN
    INSERT INTO ranking_bands VALUES (new.language, new.period, new.score | 127, 1)
    ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER ranking_removed AFTER DELETE ON rankings BEGIN
    UPDATE ranking_bands SET players = players - 1
    WHERE (language, period, band) = (old.language, old.period, old.score | 127);
END;
CREATE TRIGGER ranking_changed AFTER UPDATE ON rankings BEGIN
    UPDATE ranking_bands SET players = players - 1
    WHERE (language, period, band) = (old.language, old.period, old.score | 127);
    INSERT INTO ranking_bands VALUES (new.language, new.period, new.score | 127, 1)
    ON CONFLICT DO UPDATE SET players = players + 1;
END;

CREATE TABLE rooms (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    receiver_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    language TEXT NOT NULL,
    letters INTEGER NOT NULL,
    is_rechallenge INTEGER NOT NULL DEFAULT 0,
    is_friendly INTEGER NOT NULL DEFAULT 0,
    pot INTEGER NOT NULL DEFAULT 0, -- Stakes paid in and not yet paid out.
    stage INTEGER NOT NULL DEFAULT 1,
    playing INTEGER NOT NULL DEFAULT 0, -- 1 the sender, 2 the receiver.
    seed1 INTEGER NOT NULL,
    sender_score1 INTEGER NOT NULL DEFAULT -1,
    receiver_score1 INTEGER NOT NULL DEFAULT -1,
    seed2 INTEGER NOT NULL,
    sender_score2 INTEGER NOT NULL DEFAULT -1,
    receiver_score2 INTEGER NOT NULL DEFAULT -1,
    seed3 INTEGER NOT NULL,
    sender_score3 INTEGER NOT NULL DEFAULT -1,
    receiver_score3 INTEGER NOT NULL DEFAULT -1,
    sender_lists INTEGER NOT NULL DEFAULT 1,
    receiver_lists INTEGER NOT NULL DEFAULT 1,
    sender_may_rechallenge INTEGER NOT NULL DEFAULT 0,
    receiver_may_rechallenge INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX rooms_by_sender ON rooms (sender_id, sender_lists);
CREATE INDEX rooms_by_receiver ON rooms (receiver_id, receiver_lists);

CREATE TABLE word_lists (
    language TEXT NOT NULL,
    letters INTEGER NOT NULL,
    first_id INTEGER NOT NULL,
    last_id INTEGER NOT NULL,
    lines TEXT NOT NULL, -- The list's file.
    PRIMARY KEY (language, letters)
);
)";

// The tables that the second version added.
constexpr const char* addedIn2 = R"(
-- Stations that the game says were reached in a round that it has not uploaded yet.
CREATE TABLE held_achievements (
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    name TEXT NOT NULL,
    PRIMARY KEY (player_id, name)
) WITHOUT ROWID;
)";

// The columns that the second version added, to a database of the first.
constexpr const char* upgradeFrom1 = R"(
ALTER TABLE players ADD COLUMN definition_stones INTEGER NOT NULL DEFAULT 0;
ALTER TABLE games ADD COLUMN finds INTEGER NOT NULL DEFAULT 0;
ALTER TABLE games ADD COLUMN listed_finds INTEGER NOT NULL DEFAULT 0;
UPDATE games SET listed_finds = (SELECT total(value ->> 2) FROM json_each(games.words));
UPDATE games SET finds = listed_finds;
UPDATE players SET definition_stones = (SELECT count(*) FROM games WHERE player_id = players.id);
)";

// What the third version added. The real time that the players' uploads may claim takes the place of the
// devices' last uploads; a player who was there before has a full allowance.
constexpr const char* addedIn3 = R"(
DROP TABLE IF EXISTS devices;
ALTER TABLE players ADD COLUMN real_time_left INTEGER NOT NULL DEFAULT 0; -- In milliseconds.
ALTER TABLE players ADD COLUMN real_time_at INTEGER NOT NULL DEFAULT 0;
-- When the turn being played was started.
ALTER TABLE rooms ADD COLUMN turn_started_at INTEGER NOT NULL DEFAULT 0;
-- What the server's clock told last.
CREATE TABLE clock (seen INTEGER NOT NULL);
INSERT INTO clock VALUES (0);
)";

// The tables that the fourth version added.
constexpr const char* addedIn4 = R"(
-- What became of each upload that came with a key of its own: the same key is never paid twice.
CREATE TABLE upload_keys (
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    key TEXT NOT NULL,
    game_id INTEGER NOT NULL, -- 0 when no game was recorded.
    rejected INTEGER NOT NULL,
    PRIMARY KEY (player_id, key)
) WITHOUT ROWID;

-- The cost of replays that the opponent overtook, owed until the replay is uploaded.
CREATE TABLE owed_replays (
    room_id INTEGER NOT NULL,
    player_id INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    stones INTEGER NOT NULL,
    PRIMARY KEY (room_id, player_id)
) WITHOUT ROWID;
)";

// What the fifth version added. A player of an older one is taken to have borne their nickname since they
// registered.
constexpr const char* addedIn5 = R"(
ALTER TABLE players ADD COLUMN named_at INTEGER NOT NULL DEFAULT 0; -- When the nickname was taken.
-- Whether "get_random_player" has drawn the house for the player, who may then play it once.
ALTER TABLE players ADD COLUMN offered_house INTEGER NOT NULL DEFAULT 0;
UPDATE players SET named_at = registered_at;
)";

// What the sixth version added. The rooms and the upload keys that were there before count from the last time
// that the server's clock told.
constexpr const char* addedIn6 = R"(
-- The keys go after a while, and tell a round's from a single game's: -1 for a key kept before.
ALTER TABLE upload_keys ADD COLUMN kept_at INTEGER NOT NULL DEFAULT 0;
ALTER TABLE upload_keys ADD COLUMN room_id INTEGER NOT NULL DEFAULT -1; -- 0 for a single game.
UPDATE upload_keys SET kept_at = (SELECT seen FROM clock);
CREATE INDEX upload_keys_by_age ON upload_keys (kept_at);
)";

// What the seventh version added. A room that nobody has started goes after a while, and the receiver's lobby
// reads only the rooms that it shows.
constexpr const char* addedIn7 = R"(
ALTER TABLE rooms ADD COLUMN created_at INTEGER NOT NULL DEFAULT 0;
UPDATE rooms SET created_at = (SELECT seen FROM clock);
CREATE INDEX rooms_unstarted ON rooms (sender_id, created_at) WHERE stage = 1 AND playing = 0;
CREATE INDEX rooms_unstarted_by_age ON rooms (created_at) WHERE stage = 1 AND playing = 0;
DROP INDEX rooms_by_receiver;
CREATE INDEX rooms_by_receiver ON rooms (receiver_id, receiver_lists, stage);
)";

// What the eighth version added. The clock's "seen" becomes where the server's time line stood at the last
// request, which goes on from where the calendar was last seen.
constexpr const char* addedIn8 = R"(
-- The calendar at the last request, by which a restart finds how much time has passed.
ALTER TABLE clock ADD COLUMN calendar INTEGER NOT NULL DEFAULT 0;
UPDATE clock SET calendar = seen;
)";

// What each version after the first added, in order. The schema above stands for the first version with the
// columns that the second added; a database of the first version gets those from upgradeFrom1.
constexpr std::array addedInVersions{addedIn2, addedIn3, addedIn4, addedIn5, addedIn6, addedIn7, addedIn8};
constexpr int version = 1 + static_cast<int>(addedInVersions.size());

} // namespace

void setUpSchema(Database& database, std::time_t now) {
    const bool isEmpty = database.integer("SELECT count(*) FROM sqlite_schema") == 0;
    const int foundVersion = database.integer("PRAGMA user_version");
    if (!isEmpty && (database.integer("PRAGMA application_id") != applicationId || foundVersion < 1 ||
                     foundVersion > version)) {
        throw DatabaseError("it belongs to another program or version");
    }
    database.startLogging();
    // The version is written in any case, to find out now that the file is read-only.
    Transaction transaction(database);
    if (isEmpty) {
        database.runScript(schema);
    } else if (foundVersion == 1) {
        database.runScript(upgradeFrom1);
    }
    for (int next = (isEmpty ? 1 : foundVersion) + 1; next <= version; ++next) {
        database.runScript(addedInVersions[next - 2]);
    }
    if (isEmpty) {
        database.runScript(("PRAGMA application_id = " + std::to_string(applicationId)).c_str());
        Players(database).addHouse(now);
    }
    database.runScript(("PRAGMA user_version = " + std::to_string(version)).c_str());
    transaction.commit();
}

} // namespace server
