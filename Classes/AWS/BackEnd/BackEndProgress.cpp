/*
 * Builds JSON bodies for words, rankings, statistics, bonuses and achievements, and hands them to
 * sendRequest() with a callback for the reply. Reading needs only a connection, whereas bonuses
 * and achievements need a signed-in player. A return of true says that the request was handed
 * over, not that the server agreed: the result comes later through the listener or, for the random
 * word, through state. Callbacks hold their own copies of the arguments they need, because the
 * method has returned by then.
 */
#include "AWS/BackEnd/BackEnd.h"

#include "AWS/BackEnd/Reply.h"
#include "Wire/Packs.h"
#include "services/Log.h"

#include <fmt/format.h>

namespace backend {
namespace {

constexpr std::string_view notConnected = "drubo7::backend Please connect";
constexpr std::string_view notLoggedIn = "drubo7::backend Please login";

} // namespace

bool BackEnd::getRandomWord() {
    if (!maySend(isConnected(), notConnected)) {
        return false;
    }
    const std::string body = fmt::format(R"({{ "language":{}}})", quotedLanguage());
    sendRequest(requests_enum::GetRandomWord, body, [this](const Reply& reply) {
        const std::string word = reply.data.getStr("word");
        const std::string definition = reply.data.getStr("definition");
        engine::logDebug("RANDOM WORD: {},\nDEFINITION: {}", word, definition);
        // The listener hears nothing of the random word, so whoever shows it reads it from state.
        // The day is marked last, once the word and its definition are stored.
        state->setRandomWord(word);
        state->setRandomWordDefinition(definition);
        state->setRandomWordShowedToday();
    });
    return true;
}

// Only the definition is handed on, without wordId, so the listener has to know which word was
// asked about.
bool BackEnd::getWordDefinition(int wordId) {
    if (!maySend(isConnected(), notConnected)) {
        return false;
    }
    sendRequest(
        requests_enum::GetDefinition, fmt::format(R"({{ "word_id":{} }})", wordId),
        [this](const Reply& reply) { listener->updateWordDefinition(reply.data.getStr("definition")); });
    return true;
}

bool BackEnd::getLeaderboard(const std::string& rankingLanguage, int offset, int count, bool week) {
    if (!maySend(isConnected(), notConnected)) {
        return false;
    }
    // The piece carries its own trailing comma so that it fits in front of the language: player 7
    // gives { "user_id":7, "language":... }. The ranking can be read without signing in, and then
    // no id goes along.
    const std::string asker = authorised ? fmt::format(R"("user_id":{}, )", currentUser->userId) : "";
    const std::string body =
        fmt::format(R"({{ {}"language":{}, "offset":{}, "count":{}, "mp_mode":"all", "time_mode":"{}"}})",
                    asker, quote(rankingLanguage), offset, count, week ? "week" : "all");
    sendRequest(requests_enum::GetLeaderboard, body,
                [this, rankingLanguage](const Reply& reply) { onGetLeaderboard(reply, rankingLanguage); });
    return true;
}

void BackEnd::onGetLeaderboard(const Reply& reply, const std::string& rankingLanguage) {
    // Rows of another language would be shown under the wrong ranking.
    if (reply.data.getStr("language") != rankingLanguage) {
        listener->onRequestFailed(reply.request);
        return;
    }
    // The offset is taken from the reply, not from what was asked for. With nobody signed in, the
    // own score and rank are -1, which keeps them apart from a real score of 0.
    listener->updateLeaderboard({
        .rows = reply.getScoresFromDataJSON(reply.data.getInt("offset")),
        .ownScore = authorised ? reply.data.getInt("score") : -1,
        .ownRank = authorised ? reply.data.getInt("rank") : -1,
        .rankedPlayers = reply.data.getInt("ranks_count"),
    });
}

bool BackEnd::getUserStatistic(int userId, const std::string& rankingLanguage) {
    if (!maySend(isConnected(), notConnected)) {
        return false;
    }
    const std::string body =
        fmt::format(R"({{ "user_id":{}, "language":{} }})", userId, quote(rankingLanguage));
    sendRequest(requests_enum::GetUserStatistic, body, [this](const Reply& reply) {
        listener->updateLeaderboardStatistic(reply.getPlayerStatistics());
    });
    return true;
}

bool BackEnd::getUserGameProgress(int playerId, const std::string& rankingLanguage) {
    if (!maySend(isConnected(), notConnected)) {
        return false;
    }
    const std::string body =
        fmt::format(R"({{ "player_id":{}, "language":{} }})", playerId, quote(rankingLanguage));
    sendRequest(requests_enum::GetUserGameProgress, body,
                [this](const Reply& reply) { onGetUserGameProgress(reply); });
    return true;
}

void BackEnd::onGetUserGameProgress(const Reply& reply) {
    using Mode = leaderboard_mode_enum;
    // All four modes are checked before the listener gets anything, so it receives either a whole
    // set or one failure. If three are objects and the fourth is null, none of them is passed on.
    for (const Mode mode : {Mode::Overall, Mode::Challenge, Mode::Best, Mode::Last}) {
        if (!reply.data[modeToString(mode)].isObject()) {
            engine::logWarning("drubo7::backend onGetUserGameProgress bad json!!!!!!");
            listener->onRequestFailed(reply.request);
            return;
        }
    }
    listener->updateUserStatistic({
        .overall = reply.getGameProgressFromDataJSON(Mode::Overall),
        .challenge = reply.getGameProgressFromDataJSON(Mode::Challenge),
        .best = reply.getGameProgressFromDataJSON(Mode::Best),
        .last = reply.getGameProgressFromDataJSON(Mode::Last),
    });
}

// The four numbers are differences, and the reply brings the totals. sendOutbox() sends the same
// request with four zeros to ask for the totals alone.
bool BackEnd::sendBonuses(const Balances& change) {
    if (!maySend(authorised, notLoggedIn)) {
        return false;
    }
    const std::string body = fmt::format(
        R"({{ "stones":{}, "bonus_skip_count":{}, "bonus_hint_count":{}, "bonus_solve_count":{} }})",
        change.stones, change.skips, change.hints, change.solves);
    // The change is captured because onSendBonuses() must know what was sent: the totals do not
    // tell whether it was the daily aid.
    sendRequest(requests_enum::SendBonuses, body,
                [this, change](const Reply& reply) { onSendBonuses(reply, change); });
    return true;
}

void BackEnd::onSendBonuses(const Reply& reply, const Balances& change) {
    const Balances totals = reply.getBalances();
    // Noted here because the player may have left the screen that asked, and the server grants one a day.
    if (isDailyAid(change)) {
        state->setDaylyBonus();
    }
    listener->onSendBonuses();
    engine::logDebug("drubo7::backend setCoins {}, setSkip {}, setHint {}, setSolve {}", totals.stones,
                     totals.skips, totals.hints, totals.solves);
}

bool BackEnd::sendAchievements(const std::vector<achievements_enum>& kinds) {
    if (!maySend(authorised, notLoggedIn)) {
        return false;
    }
    std::vector<std::string> names;
    for (const achievements_enum kind : kinds) {
        names.push_back(quote(achievementToString(kind)));
    }
    // Two kinds give a list like ["a","b"]. An empty vector is not stopped here and goes out as
    // [].
    const std::string body = fmt::format(R"({{ "achievement_names":[{}] }})", fmt::join(names, ","));
    sendRequest(requests_enum::SendAchievements, body, [this](const Reply& reply) {
        // The server's list replaces the player's whole list and is not merged with it. This needs
        // currentUser to be set still; logOut() gives up the request in flight together with the
        // player.
        currentUser->achievements = reply.getAchievementsFromDataJSON();
        engine::logDebug("drubo7::backend guiSendAchievements");
        listener->onSendAchievements();
    });
    return true;
}

bool BackEnd::approveAchievement(achievements_enum kind, int stones) {
    if (!maySend(authorised, notLoggedIn)) {
        return false;
    }
    // Unlike in sendBonuses(), the stones travel as a string: 5 goes out as "stones":"5". The name
    // does not pass through quote(), so achievementToString() has to give text that needs no
    // escaping.
    const std::string body =
        fmt::format(R"({{"achievement":"{}","stones":"{}"}})", achievementToString(kind), stones);
    sendRequest(requests_enum::ApproveAchievement, body, [this](const Reply& reply) {
        currentUser->achievements = reply.getAchievementsFromDataJSON();
        engine::logDebug("drubo7::backend guiApproveAchievements");
        listener->onApproveAchievement();
    });
    return true;
}

} // namespace backend
