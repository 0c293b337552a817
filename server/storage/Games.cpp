/*
 * Stores each game in two forms: as a row of its own, with its word tallies as JSON, and added
 * into running tallies per player and word. Scores, times and the words of a single game are read
 * from the first, finds and the words of all games from the second. Sums over no rows come back as
 * NULL, which reads as 0, so a player without games needs no special case.
 */
#include "storage/Games.h"

#include "protocol/Json.h"

namespace server {
namespace {

// The columns have to come as word, anagram, guessed, missed. The braces call the readers from
// left to right, which the arguments of a function would not promise.
std::vector<WordTally> readTallies(Rows rows) {
    std::vector<WordTally> words;
    while (rows.next()) {
        words.push_back({rows.integer(), rows.integer(), rows.integer(), rows.integer()});
    }
    return words;
}

} // namespace

std::int64_t Games::add(int playerId, const Game& game, std::time_t now) {
    Json words = Json::array();
    for (const WordTally& word : game.words) {
        words.push(Json::array().push(word.wordId).push(word.anagramId).push(word.guessed).push(word.missed));
        // The round flag binds as 1 or 0 and so switches the round columns: 2 guesses in a round
        // add 2 to guessed and 2 to round_guessed, outside one 2 and 0.
        database.run("INSERT INTO player_words VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?6 * ?8, ?7 * ?8) "
                     "ON CONFLICT DO UPDATE SET guessed = guessed + ?6, missed = missed + ?7, "
                     "round_guessed = round_guessed + ?6 * ?8, round_missed = round_missed + ?7 * ?8",
                     playerId, game.language, game.letters, word.anagramId, word.wordId, word.guessed,
                     word.missed, game.isRound);
    }
    database.run("INSERT INTO games VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", playerId, game.language,
                 game.letters, game.score, game.seconds, game.isRound, now, words.text(), game.mostFinds(),
                 game.listedFinds());
    // Has to follow the insert into games, as the inserts of words above set the last id too.
    return database.newId();
}

void Games::merge(int fromId, int intoId) {
    // The games keep their ids, by which the latest ones are found. The tallies below are added up
    // and their source rows stay, so a second merge would count them twice.
    database.run("UPDATE games SET player_id = ? WHERE player_id = ?", intoId, fromId);
    database.run(
        "INSERT INTO player_words SELECT ?, language, letters, anagram_id, word_id, guessed, missed, "
        "round_guessed, round_missed FROM player_words WHERE player_id = ? "
        "ON CONFLICT DO UPDATE SET guessed = guessed + excluded.guessed, "
        "missed = missed + excluded.missed, round_guessed = round_guessed + excluded.round_guessed, "
        "round_missed = round_missed + excluded.round_missed",
        intoId, fromId);
}

Games::Totals Games::totals(int playerId, std::string_view language) {
    // Integer division drops the fraction: scores of 10 and 11 average 10.
    Rows row = database.query("SELECT sum(score), sum(score) / count(*), max(score) FROM games "
                              "WHERE player_id = ? AND language = ?",
                              playerId, language);
    row.next();
    return {row.integer(), row.integer(), row.integer()};
}

Games::Finds Games::finds(int playerId, std::string_view language, int letters) {
    // The inner query makes one row per anagram group. Three words found 4, 1 and 2 times and a
    // lone word found 6 times give 4 words, 6 as the most of one word, and 2 anagrams.
    Rows row = database.query("SELECT sum(words), max(most), max(words - 1) FROM "
                              "(SELECT count(*) AS words, max(guessed) AS most FROM player_words "
                              "WHERE player_id = ? AND language = ? AND letters = ? AND guessed > 0 "
                              "GROUP BY anagram_id)",
                              playerId, language, letters);
    row.next();
    return {row.integer(), row.integer(), row.integer()};
}

Games::Records Games::records(int playerId) {
    Rows row = database.query("SELECT max(seconds), max(finds) FROM games WHERE player_id = ?", playerId);
    row.next();
    return {row.integer(), row.integer()};
}

std::vector<Games::ListFinds> Games::findsOfEveryList(int playerId) {
    std::vector<ListFinds> lists;
    // The same figures as for a single list, grouped once more by language and letters. A list
    // without finds gives no row.
    Rows rows = database.query("SELECT language, letters, sum(words), max(most), max(words - 1) FROM "
                               "(SELECT language, letters, count(*) AS words, max(guessed) AS most "
                               "FROM player_words WHERE player_id = ? AND guessed > 0 "
                               "GROUP BY language, letters, anagram_id) GROUP BY language, letters",
                               playerId);
    while (rows.next()) {
        ListFinds list{.language = rows.text(), .letters = rows.integer()};
        list.finds = {rows.integer(), rows.integer(), rows.integer()};
        lists.push_back(list);
    }
    return lists;
}

std::vector<int> Games::latestFinds(int playerId, int count) {
    std::vector<int> finds;
    Rows rows = database.query("SELECT listed_finds FROM games WHERE player_id = ? AND listed_finds > 0 "
                               "ORDER BY id DESC LIMIT ?",
                               playerId, count);
    while (rows.next()) {
        finds.push_back(rows.integer());
    }
    return finds;
}

Games::Summary Games::allGames(int playerId, std::string_view language, bool roundsOnly) {
    // Compared with 0 every game passes, with 1 only the rounds do.
    Rows sums = database.query("SELECT sum(score), sum(seconds) FROM games "
                               "WHERE player_id = ? AND language = ? AND is_round >= ?",
                               playerId, language, roundsOnly);
    sums.next();
    // Words played only outside rounds have 0 in both round columns, and drop out when only rounds
    // are asked for.
    return {
        sums.integer(), sums.integer(),
        readTallies(database.query("SELECT word_id, anagram_id, iif(?3, round_guessed, guessed) AS found, "
                                   "iif(?3, round_missed, missed) AS lost FROM player_words "
                                   "WHERE player_id = ?1 AND language = ?2 AND found + lost > 0",
                                   playerId, language, roundsOnly))};
}

Games::Summary Games::bestGame(int playerId, std::string_view language) {
    // Of equal scores the lowest id wins, which is the game that was added first.
    return oneGame(database.query("SELECT id, score, seconds FROM games WHERE player_id = ? AND language = ? "
                                  "ORDER BY score DESC, id LIMIT 1",
                                  playerId, language));
}

Games::Summary Games::lastGame(int playerId, std::string_view language) {
    return oneGame(database.query("SELECT id, score, seconds FROM games WHERE player_id = ? AND language = ? "
                                  "ORDER BY id DESC LIMIT 1",
                                  playerId, language));
}

Games::Summary Games::oneGame(Rows found) {
    if (!found.next()) {
        return {};
    }
    // Read at full width, since an id clamped to 32 bits would name another game.
    const std::int64_t id = found.wideInteger();
    // Positions 0 to 3 follow the order in which the tallies were pushed when the game was added.
    return {found.integer(), found.integer(),
            readTallies(database.query("SELECT value ->> 0, value ->> 1, value ->> 2, value ->> 3 "
                                       "FROM games, json_each(games.words) WHERE games.id = ?",
                                       id))};
}

} // namespace server
