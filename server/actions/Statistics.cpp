/*
 * Builds the replies about scores and played words: a page of a ranking, the totals of one player,
 * and the caller's own games. Each handler reads its parameters first, then asks Games or Ranking
 * for one language and copies the result into JSON. The rankings come for the current week or for
 * all time. Nothing here changes a game, a score or a balance.
 */
#include "Wire/Names.h"
#include "actions/Actions.h"
#include "rules/Calendar.h"
#include "storage/Games.h"
#include "storage/Ranking.h"
#include "words/WordLists.h"

namespace server::actions {
namespace {

// Bounds the count that one request may ask for, and with it the player lookups that pageRows
// makes, one for each row.
constexpr int maxPageSize = 100;

Json pageRows(const Call& call, const std::vector<Ranking::Entry>& entries) {
    Json rows = Json::array();
    for (const Ranking::Entry& entry : entries) {
        // An entry gives the id and the score, and the player's record the rest. value() throws
        // when there is no such player, so whoever is ranked must still be on record.
        const Player player = call.players().find(entry.playerId).value();
        rows.push(Json::object()
                      .set("user_id", player.id)
                      .set("score", entry.score)
                      .set("nickname", player.nickname)
                      .set("registration_date", player.registrationDate));
    }
    return rows;
}

Json summaryJson(const Call& call, const Games::Summary& summary) {
    Json words = Json::array();
    for (const WordTally& tally : summary.words) {
        // A tally whose word is in no list now is left out, as it has no text to show. The score
        // and time below are those of the summary, so they may cover more than the words listed.
        if (const std::optional<WordLists::Found> found = call.wordLists.findWord(tally.wordId)) {
            words.push(Json::object()
                           .set("word_id", tally.wordId)
                           .set("anagram_id", tally.anagramId)
                           .set("word", found->word.text)
                           .set("guessed", tally.guessed)
                           .set("not_guessed", tally.missed));
        }
    }
    return Json::object().set("score", summary.score).set("time", summary.seconds).set("words", words);
}

} // namespace

Json getLeaderboard(Call& call) {
    // The board can be asked for without naming a user. The caller is checked only when one is
    // named.
    if (call.params.has("user_id")) {
        call.requireCaller("user_id");
    }
    const std::string period = call.params["time_mode"].text();
    // Checked here because the choice below takes whatever is not "week" for all time.
    require(period == "week" || period == "all", ErrorCode::WrongParams, "no such time mode");
    const int offset = call.params["offset"].integer(0);
    // recordGame adds scores under the same two periods, weekOf and allTime. The numbers have to
    // agree, or the week's board would look empty.
    Ranking ranking(call.database, call.language(), period == "week" ? weekOf(call.now) : Ranking::allTime);
    const std::vector<Ranking::Entry> entries =
        ranking.page(offset, call.params["count"].integer(0, maxPageSize));
    // The count is of the rows that came, not of those asked for: if 100 were asked for and 30
    // came, it is 30. The size of the whole ranking goes out as ranks_count.
    Json reply = Json::object()
                     .set("language", call.language())
                     .set("offset", offset)
                     .set("count", entries.size())
                     .set("ranks_count", ranking.size())
                     .set("leaderboard", pageRows(call, entries));
    // With no caller the id is 0, and the reply has neither rank nor score.
    if (call.playerId != 0) {
        const Ranking::Place place = ranking.placeOf(call.playerId);
        reply.set("rank", place.rank).set("score", place.score);
    }
    return reply;
}

Json getUserStatistic(Call& call) {
    const Player player = call.playerNamedBy("user_id");
    const std::string language = call.language();
    Games games(call.database);
    const Games::Totals totals = games.totals(player.id, language);
    Ranking week(call.database, language, weekOf(call.now));
    Ranking allTime(call.database, language, Ranking::allTime);
    Json reply = Json::object()
                     .set("player_id", player.id)
                     .set("nickname", player.nickname)
                     .set("registration_date", player.registrationDate)
                     .set("score", totals.score)
                     .set("score_average", totals.averageScore)
                     .set("score_best", totals.bestScore)
                     .set("rank_week", week.placeOf(player.id).rank)
                     .set("ranks_count_week", week.size())
                     .set("rank_all", allTime.placeOf(player.id).rank)
                     .set("ranks_count_all", allTime.size());
    // One field for each word length, both ends included: a length of 5 would give
    // guessed_count_5.
    for (int letters = backend::minLetters; letters <= backend::maxLetters; ++letters) {
        reply.set("guessed_count_" + std::to_string(letters),
                  games.finds(player.id, language, letters).words);
    }
    return reply;
}

// Four summaries of one shape for the caller alone. The flag of allGames is all that tells the
// challenge from the overall one.
Json getUserGameProgress(Call& call) {
    call.requireCaller("player_id");
    const std::string language = call.language();
    Games games(call.database);
    return Json::object()
        .set("player_id", call.playerId)
        .set("language", language)
        .set("overall", summaryJson(call, games.allGames(call.playerId, language, false)))
        .set("challenge", summaryJson(call, games.allGames(call.playerId, language, true)))
        .set("best", summaryJson(call, games.bestGame(call.playerId, language)))
        .set("last", summaryJson(call, games.lastGame(call.playerId, language)));
}

} // namespace server::actions
