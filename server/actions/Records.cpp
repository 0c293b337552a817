#include "actions/Records.h"

#include "storage/Achievements.h"
#include "storage/Games.h"
#include "words/WordLists.h"

#include <algorithm>

namespace server {
namespace {

using Kind = backend::achievements_enum;

// The game counts the words found within 45 seconds of its clock, in a window that goes on from one game to
// the next and holds only the times of the finds. So a run may take in the finds of the latest upload and of
// those before it, back to the first whose finds fill the window alone. Each of those finds has been paid for
// in real time.
long long lastRunOfFinds(const Call& call, int goal) {
    constexpr int windowSeconds = 45;
    long long run = 0;
    // Uploads with a find each reach any goal in as many uploads.
    for (const int finds : Games(call.database).latestFinds(call.playerId, goal)) {
        run += finds;
        if (finds > mostChecksIn(windowSeconds)) {
            break;
        }
    }
    return run;
}

// The best of the player's word lists by one of their counts.
int bestOfLists(const Call& call, int (*count)(const Games::ListFinds&, const WordList&)) {
    int best = 0;
    for (const Games::ListFinds& found : Games(call.database).findsOfEveryList(call.playerId)) {
        if (const WordList* list = call.wordLists.find(found.language, found.letters)) {
            best = std::max(best, count(found, *list));
        }
    }
    return best;
}

std::optional<long long> recordedCount(const Call& call, const Station& station, int stage) {
    const Kind kind = station.kind;
    // Each is looked up only for the stations that it counts.
    const auto games = [&] { return Games(call.database).records(call.playerId); };
    const auto matches = [&] { return call.caller().matchCounts; };
    switch (kind) {
    case Kind::GameTimeX: return games().longestSeconds;
    case Kind::GuessXIn45: return lastRunOfFinds(call, station.goals[stage]);
    case Kind::GuessXWordInGame: return games().mostFinds;
    case Kind::GuessWordX:
        return bestOfLists(
            call, [](const Games::ListFinds& found, const WordList&) { return found.finds.mostOfOneWord; });
    case Kind::GuessDict:
        return bestOfLists(call, [](const Games::ListFinds& found, const WordList& list) {
            return static_cast<int>(found.finds.words * 100LL / list.size());
        });
    case Kind::GuessXAnagrams:
        return bestOfLists(call, [](const Games::ListFinds& found, const WordList&) {
            return found.finds.mostAnagramsOfOneWord;
        });
    case Kind::WinXMp: return matches().wins;
    case Kind::ChallengeFriendX: return matches().friendMatches;
    case Kind::Rechallenge: return matches().rechallenges;
    // Every length is open from the start, so any player has reached the explorer's first station; only the
    // game knows whether it was rated.
    default: return std::nullopt;
    }
}

} // namespace

bool showsReached(const Call& call, const Station& station) {
    const Achievements::Progress progress = Achievements(call.database).progress(call.playerId, station);
    // A waiting reward or a complete station takes no claim, so there is nothing to refuse.
    if (progress.approved < progress.stage || progress.stage >= station.stageCount) {
        return true;
    }
    const std::optional<long long> count = recordedCount(call, station, progress.stage);
    return !count || *count >= station.goals[progress.stage];
}

bool isReachedInRound(const Station& station) {
    return station.kind == Kind::GameTimeX || station.kind == Kind::GuessXIn45 ||
           station.kind == Kind::GuessXWordInGame;
}

void raiseHeld(const Call& call) {
    Achievements achievements(call.database);
    for (const Station* station : achievements.takeHeld(call.playerId)) {
        if (showsReached(call, *station)) {
            achievements.raise(call.playerId, *station);
        }
    }
}

} // namespace server
