/*
 * Turns what the client tells the game into one line of text that tests compare as a whole. The
 * describe overloads render a value as fields in parentheses, and record appends the result to
 * calls. The order of fields here is therefore a format that the expected strings rely on, and
 * changing it means changing them too.
 */
#include "backend/support/RecordingGame.h"

#include <fmt/format.h>

namespace backend {
namespace {

template <typename... Values>
std::string list(const Values&... values) {
    // The array needs at least one value. A number 3 and the name Bob give "(3 Bob)", and a bool
    // prints as true or false.
    const std::string texts[]{fmt::to_string(values)...};
    return fmt::format("({})", fmt::join(texts, " "));
}

std::string describe(const Balances& balances) {
    return list(balances.stones, balances.skips, balances.hints, balances.solves);
}

std::string describe(const GameCounters& counters) {
    return list(counters.maxGuessedWord, counters.guessedPercent, counters.maxGuessedAnagram);
}

std::string describe(const Opponent& opponent) {
    return list(opponent.userId, opponent.name, opponent.avatar);
}

std::string describe(const TurnResult& turn) {
    return list(turn.rejected, turn.stage, turn.seed);
}

std::string describe(const LeaderboardCell& cell) {
    return list(cell.rank, cell.userId, cell.score, cell.regDate, cell.nickname);
}

std::string describe(const Word& word) {
    return list(word.wordId, word.text);
}

std::string describe(const User& user) {
    return list(user.userId, user.name, user.balances.stones, user.facebookId, user.twitterId);
}

std::string describe(const RoomInfo& room) {
    // The flags are printed as digits without gaps: a room with playAgain, waiting and skip set
    // gives 101100.
    const bool flags[]{room.playAgain, room.playTurn, room.waiting, room.skip, room.close, room.finish};
    return list(room.roomId, room.isYour, room.language, room.letters, room.seed, room.stage, room.enemyId,
                room.name, room.avatar, room.bet, fmt::format("{:d}", fmt::join(flags, "")));
}

// The overloads for single records must stay above this template. Lookup through the argument's
// namespace does not see into the unnamed namespace, so one declared later would not be found.
// Records follow each other without a separator, and an empty vector gives "[]".
template <typename Record>
std::string describe(const std::vector<Record>& records) {
    std::string text;
    for (const Record& record : records) {
        text += describe(record);
    }
    return '[' + text + ']';
}

std::string describe(const UserProgress& progress) {
    return list(progress.score, progress.time, fmt::join(progress.guessed, ","),
                describe(progress.guessedWords), describe(progress.notGuessedWords));
}

} // namespace

void RecordingGame::record(const std::string& call) {
    // The first call gets no space in front, so a single call compares equal to its bare text.
    calls += (calls.empty() ? "" : " ") + call;
    // The hook runs after the text is added, so it can already see this call.
    if (onCall) {
        onCall();
    }
}

void RecordingGame::setServerTotals(int, const Balances& totals) {
    // The first argument is left out of the text.
    record("balances" + describe(totals));
}

void RecordingGame::onSendGame(const Upload&, const GameCounters& counters) {
    record("game" + describe(counters));
}

void RecordingGame::onSendRound(const Upload&, const RoundResult& result) {
    // A round sent with its upload is recorded just like one reported without, under the name
    // "round".
    onSendMultiplayerGame(result);
}

void RecordingGame::updateLeaderboard(const LeaderboardPage& page) {
    record("leaderboard" + list(describe(page.rows), page.ownScore, page.ownRank, page.rankedPlayers));
}

void RecordingGame::updateLeaderboardStatistic(const PlayerStatistics& player) {
    record("player" + list(player.playerId, player.nickname, player.registrationDate, player.score,
                           player.averageScore, player.bestScore, player.weekRank, player.weekRanked,
                           player.allRank, player.allRanked, fmt::join(player.guessed, ",")));
}

void RecordingGame::updateUserStatistic(const GameProgress& progress) {
    // The order is overall, challenge, best, last, each in parentheses of its own.
    record("progress" + list(describe(progress.overall), describe(progress.challenge),
                             describe(progress.best), describe(progress.last)));
}

void RecordingGame::updateMultiplayerRooms(const std::vector<RoomInfo>& invites,
                                           const std::vector<RoomInfo>& games) {
    record("rooms" + list(describe(invites), describe(games)));
}

void RecordingGame::updateRoomInfo(const RoomDetails& room) {
    record("room" + list(room.roomId, room.isCreator, room.opponentId, room.language, room.letters, room.bet,
                         room.stage, fmt::join(room.rounds, ",")));
}

void RecordingGame::updateRandomPlayer(const Opponent& opponent) {
    record("random" + describe(opponent));
}

void RecordingGame::onFindOpponent(const Opponent& opponent) {
    record("found" + describe(opponent));
}

void RecordingGame::onStartMultiplayerGame(const TurnResult& turn) {
    record("started" + describe(turn));
}

void RecordingGame::onSendMultiplayerGame(const RoundResult& result) {
    // The turn and the counters bring their own parentheses, as in "round((false 5 9) 40 1,2,0 (11
    // 12 13) 14 15 16)".
    record("round" + list(describe(result.turn), result.bet, fmt::join(result.rounds, ","),
                          describe(result.counters), result.multiplayerWins, result.rechallengeCount,
                          result.friendGamesCount));
}

void RecordingGame::updateMultiplayerStones(const std::vector<User>& users) {
    // The vector supplies the brackets, so this entry has no outer parentheses.
    record("friends" + describe(users));
}

} // namespace backend
