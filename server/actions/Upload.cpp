/*
 * Holds the steps by which an uploaded game is checked and booked. A handler such as sendGame
 * looks for a kept upload first, then reads the game, spends the real time it claims, records it
 * and keeps its id under the upload key. The checks come before the bookings, so that a refused
 * game has changed no score.
 */
#include "actions/Upload.h"

#include "actions/Records.h"
#include "rules/Calendar.h"
#include "storage/Games.h"
#include "storage/Ranking.h"
#include "words/WordList.h"

namespace server {
namespace {

// Far beyond any real game. They keep the sums from overflowing.
constexpr int maxScore = 10'000'000;
constexpr int maxSeconds = 1'000'000;
constexpr int maxTally = 10'000;
constexpr std::size_t maxKeyLength = 64;

// An empty result means that the request has no key. A key that is sent but empty is refused, so
// the two cannot be confused.
std::string uploadKey(const Call& call) {
    if (!call.params.has("upload_key")) {
        return "";
    }
    std::string key = call.params["upload_key"].text();
    require(!key.empty() && key.size() <= maxKeyLength, ErrorCode::WrongParams,
            "an upload key is 1 to 64 bytes");
    return key;
}

} // namespace

Game readGame(const Call& call) {
    Game game{.language = call.language(),
              .letters = call.letters(),
              .score = call.params["score"].integer(0, maxScore),
              .seconds = call.params["time"].integer(0, maxSeconds),
              .aidChange = call.aidChange(),
              .stock = call.caller().balances};
    const WordList& list = call.wordList();
    for (const Params& played : call.params["words_json"].list()) {
        // The anagram id is taken from the list's own word, not from the request, which sends just
        // the word id and the two tallies.
        const Word* word = list.find(played["word_id"].integer());
        require(word, ErrorCode::WrongParams, "a word is not in the list");
        game.words.push_back({.wordId = word->id,
                              .anagramId = word->anagramId,
                              .guessed = played["guessed"].integer(0, maxTally),
                              .missed = played["not_guessed"].integer(0, maxTally)});
    }
    // Comes last, since the test needs the game with its words filled in.
    require(game.isPossible(), ErrorCode::WrongParams, "no game can have been played so");
    return game;
}

void spendRealTime(const Call& call, const Game& game) {
    const Milliseconds claim = game.leastRealTime();
    // Told apart from the refusal below because waiting cannot help here: a claim over the cap
    // stays over it, while one that is merely early may pass later. Nothing has been spent yet.
    require(claim <= allowanceCap, ErrorCode::WrongParams, "no player has the time to play that");
    // Such as the games of an offline start, which a new account takes: it grows into them.
    require(call.players().spendRealTime(call.playerId, claim, call.realTime), ErrorCode::RealTimeShort,
            "the player has not had the time to play that yet");
}

std::int64_t recordGame(const Call& call, const Game& game) {
    // Aids used beyond the stock, as happens with two devices, empty it and do not cost the player the game.
    call.players().changeBalances(call.playerId, game.aidChange);
    // The aids are booked by now, so a game without words still pays for them, but it enters no
    // ranking and gets no id.
    if (game.words.empty()) {
        return 0;
    }
    // The week is that of the upload, not of the play.
    for (const int period : {Ranking::allTime, weekOf(call.now)}) {
        Ranking(call.database, game.language, period).addScore(call.playerId, game.score);
    }
    const std::int64_t id = Games(call.database).add(call.playerId, game, call.now);
    // Stations that sendAchievements held during a round wait for this point, when the game is on
    // record.
    raiseHeld(call);
    return id;
}

// Counts are read afresh, so after recordGame they include the new game, and a repeated upload
// gets today's figures with its old id.
Json uploadReply(const Call& call, std::int64_t gameId) {
    const Games::Finds finds = Games(call.database).finds(call.playerId, call.language(), call.letters());
    return call.balancesReply()
        .set("game_id", gameId)
        .set("max_guessed_word", finds.mostOfOneWord)
        .set("guessed_percent", finds.words * 100 / call.wordList().size())
        .set("max_guessed_anagram", finds.mostAnagramsOfOneWord);
}

// Empty both for a request without a key and for a key not seen before. The player's id is part of
// the lookup, so two players may use the same key.
std::optional<Uploads::Kept> keptUpload(const Call& call) {
    const std::string key = uploadKey(call);
    return key.empty() ? std::nullopt : Uploads(call.database).find(call.playerId, key);
}

void keepUpload(const Call& call, const Uploads::Kept& kept) {
    if (const std::string key = uploadKey(call); !key.empty()) {
        Uploads(call.database).keep(call.playerId, key, kept, call.now);
    }
}

void refundOvertakenReplay(const Call& call, std::int64_t roomId) {
    if (const int stones = Uploads(call.database).takeOwedReplay(roomId, call.playerId); stones > 0) {
        call.players().changeBalances(call.playerId, {.stones = stones});
    }
}

} // namespace server
