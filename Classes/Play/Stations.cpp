/*
 * Pairs station kinds with the numbers that drive them, then fires the stations that those numbers
 * reach and sends the result to the server. The lists are plain data; the state changes in
 * claimStations.
 */
#include "Play/Stations.h"

#include "Core/Singleton.h"

using backend::achievements_enum;

std::vector<StationCounter> gameStations(const backend::MeasuredPlay& measured,
                                         const backend::GameCounters& counters) {
    return {
        {achievements_enum::GameTimeX, measured.seconds},
        {achievements_enum::GuessXIn45, measured.wordsIn45},
        {achievements_enum::GuessWordX, counters.maxGuessedWord},
        {achievements_enum::GuessDict, counters.guessedPercent},
        {achievements_enum::GuessXWordInGame, measured.wordsFound},
        {achievements_enum::GuessXAnagrams, counters.maxGuessedAnagram},
    };
}

std::vector<StationCounter> roundStations(const backend::RoundResult& result) {
    return {
        {achievements_enum::UnlockAllLevels, 1}, // Every word length is open from the start.
        {achievements_enum::GuessWordX, result.counters.maxGuessedWord},
        {achievements_enum::GuessDict, result.counters.guessedPercent},
        {achievements_enum::GuessXAnagrams, result.counters.maxGuessedAnagram},
        {achievements_enum::WinXMp, result.multiplayerWins},
        {achievements_enum::ChallengeFriendX, result.friendGamesCount},
        {achievements_enum::Rechallenge, result.rechallengeCount},
    };
}

StationClaim claimStations(const std::vector<StationCounter>& counters, bool awaited) {
    backend::BackEnd& backEnd = backend::BackEnd::getInstance();
    // This check comes before fireStations, so a station that cannot be sent now is not fired
    // either.
    if (backEnd.isBusy() || !backEnd.isLogin()) {
        return {};
    }
    Achievements& achievements = Singleton::getInstance().achievements;
    const auto fired = achievements.fireStations(counters);
    // The claim is registered before the request goes out; one that is not awaited passes an empty
    // list.
    achievements.awaitClaim(awaited ? fired : std::vector<backend::achievements_enum>{});
    // The two flags are independent: the request is made even when nothing fired, and it may be
    // refused when something did.
    return {.sent = backEnd.sendAchievements(fired), .fired = !fired.empty()};
}
