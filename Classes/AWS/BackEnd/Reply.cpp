/*
 * Reads the JSON of a server reply into plain records. Rows of a list go through Row: a reader
 * such as readRoom() asks it for the members, and readRows() then keeps the record only if no
 * required member was missing. Getters of a single record, such as getRoomDetails(), have no such
 * check and return a record in any case. The getters do not change the reply and may be called in
 * any order, but hasBalances() is what tells whether the totals of getBalances() are really there.
 */
#include "AWS/BackEnd/Reply.h"

#include "services/Log.h"

#include <algorithm>
#include <array>
#include <limits>

namespace backend {
namespace {

// Each error may replace a screen, so a reply does not get to report any number of them.
constexpr std::size_t maxErrors = 16;

// Leaves the game room to add to a balance and to take from it.
constexpr int largestAmount = 1'000'000'000;

// The order matters: getBalances() unpacks these by position as stones, skips, hints and solves.
constexpr std::array<std::string_view, 4> balanceKeys{"stones", "bonus_skip_count", "bonus_hint_count",
                                                      "bonus_solve_count"};

// Reads the members that a row must have, and remembers whether all of them were there.
class Row {
public:
    explicit Row(JsonValue object) : object(object) {}

    int integer(std::string_view key) { return required(object[key].asInt()); }
    // Any number but 0 counts as true. A missing one gives false and also makes the row
    // incomplete.
    bool flag(std::string_view key) { return integer(key) != 0; }
    std::uint64_t uint64(std::string_view key) { return required(object[key].asUInt64()); }
    std::string text(std::string_view key) { return std::string(required(object[key].asText())); }

    // Requires the member itself to be an array, whatever its length. The elements are not looked
    // at, so a bad one does not make this row incomplete.
    std::vector<JsonValue> array(std::string_view key) {
        complete = complete && object[key].isArray();
        return object[key].elements();
    }

    // Leaves the completeness alone, so the caller picks the fallback for a missing member.
    JsonValue optional(std::string_view key) const { return object[key]; }
    bool isComplete() const { return complete; }

private:
    // A missing member yields an empty value in place of a failure, so a reader can fill its whole
    // record in one expression. The record means something only if isComplete() still holds
    // afterwards.
    template <typename Value>
    Value required(std::optional<Value> value) {
        // Once false, this stays false, however many later members are found.
        complete = complete && value.has_value();
        return value.value_or(Value{});
    }

    JsonValue object;
    bool complete = true;
};

// A missing array is logged but does not stop the caller, who goes on with whatever elements()
// gives.
std::vector<JsonValue> elementsOf(JsonValue array, std::string_view whenMissing) {
    if (!array.isArray()) {
        engine::logWarning("drubo7::backend {}", whenMissing);
    }
    return array.elements();
}

// Calls the reader with a fresh Row for each element, so one bad row does not affect the next.
// Order is kept, but positions may shift: of three rows with a malformed second one, the third
// ends up at index 1.
template <typename Record>
std::vector<Record> readRows(const std::vector<JsonValue>& elements, Record (*read)(Row&),
                             std::string_view whenMalformed = "a malformed row is left out") {
    std::vector<Record> records;
    for (const JsonValue element : elements) {
        Row row(element);
        // The record has to be read before isComplete() is asked, because reading is what finds
        // the gaps.
        if (Record record = read(row); row.isComplete()) {
            records.push_back(std::move(record));
        } else {
            engine::logWarning("drubo7::backend {}", whenMalformed);
        }
    }
    return records;
}

// Only the social ids may be missing, and they become 0, which User takes as none. The members of
// User that are not set here keep their defaults.
User readFriend(Row& row) {
    return {
        .userId = row.integer("user_id"),
        .name = row.text("name"),
        .balances = {.stones = row.integer("stones")},
        .facebookId = row.optional("fb_id").asUInt64().value_or(0),
        .twitterId = row.optional("tw_id").asUInt64().value_or(0),
    };
}

// Every member is required, so a single missing one leaves the room out. The seed is read with 64
// bits and keeps its low 32: 4294967301 becomes 5.
RoomInfo readRoom(Row& row) {
    return {
        .roomId = row.integer("room_id"),
        .isYour = row.flag("is_your"),
        .language = row.text("language"),
        .letters = row.integer("letters"),
        .seed = static_cast<std::uint32_t>(row.uint64("seed")),
        .stage = row.integer("stage"),
        .enemyId = row.integer("enemy_id"),
        .name = row.text("name"),
        .avatar = row.text("avatar"),
        .bet = row.integer("bet"),
        .playAgain = row.flag("play_again"),
        .playTurn = row.flag("play_turn"),
        .waiting = row.flag("waiting"),
        .skip = row.flag("skip"),
        .close = row.flag("close"),
        .finish = row.flag("finish"),
    };
}

// Copies as many values as both sides have. Three elements leave the last two stages at 0, and of
// seven the last two are ignored. An element that is no integer counts as 0 and does not make the
// row incomplete.
Achievement::PerStage readPerStage(const std::vector<JsonValue>& elements) {
    Achievement::PerStage values{};
    for (std::size_t stage = 0; stage < std::min(values.size(), elements.size()); ++stage) {
        values[stage] = elements[stage].asInt().value_or(0);
    }
    return values;
}

// Both arrays must be present, though they may be short. Without an approved count, no stage
// counts as collected.
Achievement readAchievement(Row& row) {
    return {
        .kind = toAchievementsEnum(row.text("name")),
        .stage = row.integer("stage"),
        .stageCount = row.integer("stage_count"),
        .approvedCount = row.optional("approved_count").asInt().value_or(0),
        .xPerStage = readPerStage(row.array("x_per_stage")),
        .stonesPerStage = readPerStage(row.array("stones_per_stage")),
    };
}

Word readPlayedWord(Row& row) {
    return {
        .wordId = row.integer("word_id"),
        .anagramId = row.integer("anagram_id"),
        .text = row.text("word"),
        .guessed = row.integer("guessed"),
        .notGuessed = row.integer("not_guessed"),
    };
}

} // namespace

std::string Reply::getToken() const {
    const std::string token = data.getStr("token");
    // A token with a control character is dropped whole, not trimmed, so the caller sees it as
    // missing.
    return fitsInHeader(token) ? token : "";
}

int Reply::getPlayerId() const {
    return data["user_id"].asInt().value_or(0);
}

// An amount of 1,500,000,000 is cut to 1,000,000,000. Two amounts at the limit add up to
// 2,000,000,000, which still fits a 32-bit int.
int Reply::getAmount(std::string_view key) const {
    return std::clamp(data.getInt(key), -largestAmount, largestAmount);
}

// A missing total is read as -1 and so fails the same test as a negative one, while 0 passes.
// There is no upper limit here, as getAmount() cuts large totals down.
bool Reply::hasBalances() const {
    return std::ranges::all_of(balanceKeys,
                               [this](std::string_view key) { return data[key].asInt().value_or(-1) >= 0; });
}

Balances Reply::getBalances() const {
    const auto& [stones, skips, hints, solves] = balanceKeys;
    return {
        .stones = getAmount(stones),
        .skips = getAmount(skips),
        .hints = getAmount(hints),
        .solves = getAmount(solves),
    };
}

GameCounters Reply::getCounters() const {
    return {
        .maxGuessedWord = data.getInt("max_guessed_word"),
        .guessedPercent = data.getInt("guessed_percent"),
        .maxGuessedAnagram = data.getInt("max_guessed_anagram"),
    };
}

RoundResults Reply::getRounds() const {
    return {data.getInt("round1"), data.getInt("round2"), data.getInt("round3")};
}

TurnResult Reply::getTurn() const {
    return {
        .rejected = data.getInt("rejected") != 0,
        .stage = data.getInt("stage"),
        .seed = static_cast<std::uint32_t>(data.getUInt64("seed")),
    };
}

// The opponent's key is enemyId here, whereas the rows that readRoom() reads have enemy_id.
RoomDetails Reply::getRoomDetails() const {
    return {
        .roomId = data.getInt("room_id"),
        .isCreator = data.getInt("is_creator") != 0,
        .opponentId = data.getInt("enemyId"),
        .language = data.getStr("language"),
        .letters = data.getInt("letters"),
        .bet = data.getInt("bet"),
        .stage = data.getInt("stage"),
        .rounds = getRounds(),
    };
}

// The four counts must stay in the order of word length, since CountsByLength is indexed by the
// length less minLetters.
PlayerStatistics Reply::getPlayerStatistics() const {
    return {
        .playerId = data.getInt("player_id"),
        .nickname = data.getStr("nickname"),
        .registrationDate = data.getStr("registration_date"),
        .score = data.getInt("score"),
        .averageScore = data.getInt("score_average"),
        .bestScore = data.getInt("score_best"),
        .weekRank = data.getInt("rank_week"),
        .weekRanked = data.getInt("ranks_count_week"),
        .allRank = data.getInt("rank_all"),
        .allRanked = data.getInt("ranks_count_all"),
        .guessed = {data.getInt("guessed_count_4"), data.getInt("guessed_count_5"),
                    data.getInt("guessed_count_6"), data.getInt("guessed_count_7")},
    };
}

std::vector<User> Reply::getUsersFromDataJSON(std::string_view key) const {
    return readRows(elementsOf(data[key], fmt::format("no integer value with key {} in dataJson", key)),
                    readFriend);
}

std::vector<RoomInfo> Reply::getRoomsInfoFromFataJSON(std::string_view key) const {
    return readRows(elementsOf(data[key], fmt::format("no array value with key {} in dataJson", key)),
                    readRoom);
}

std::vector<Achievement> Reply::getAchievementsFromDataJSON() const {
    return readRows(elementsOf(data["achievements"], "getAchievementsFromDataJSON -> no array"),
                    readAchievement);
}

// The score, the time and the list of words are needed together: if one is missing, the result is
// a default UserProgress with its -1 values. A malformed word costs only itself.
UserProgress Reply::getGameProgressFromDataJSON(leaderboard_mode_enum mode) const {
    Row row(data[modeToString(mode)]);
    // The counts are set to 0 here because their default is -1, which would spoil the counting
    // below.
    UserProgress progress{.score = row.integer("score"), .time = row.integer("time"), .guessed = {}};
    const std::vector<JsonValue> words = row.array("words");
    if (!row.isComplete()) {
        engine::logWarning("drubo7::backend getGameProgressFromDataJSON -> bad json!");
        return {};
    }
    for (Word& word : readRows(words, readPlayedWord, "getWordListFromDataJSON -> bad wordObj")) {
        if (word.isGuessed()) {
            // The check keeps the index inside the array: a word of 5 letters raises guessed[1],
            // and one of an unlisted length is kept in the list but not counted. The length has to
            // be read before the word is moved away.
            if (const int letters = word.getLetters(); isWordLength(letters)) {
                ++progress.guessed[letters - minLetters];
            }
            progress.guessedWords.push_back(std::move(word));
        } else if (word.isNotGuessed()) {
            progress.notGuessedWords.push_back(std::move(word));
        }
    }
    return progress;
}

// A rank comes from the position in the list and not from the row. Leaving out a bad row would
// therefore give all later players a rank too high up, so reading ends there and the cells before
// it are returned. With an offset of 20, the first two cells get 21 and 22.
std::vector<LeaderboardCell> Reply::getScoresFromDataJSON(int offset) const {
    constexpr std::string_view badData = "bad data in one of JK_LEADERBOARD object";
    std::vector<LeaderboardCell> cells;
    int rank = offset;
    for (const JsonValue element : elementsOf(data["leaderboard"], badData)) {
        if (!element.isObject()) {
            engine::logWarning("LEADERBOARD cell is not object/ bad json");
            break;
        }
        Row row(element);
        LeaderboardCell cell{
            .userId = row.integer("user_id"),
            .score = row.integer("score"),
            .regDate = row.text("registration_date"),
            .nickname = row.text("nickname"),
        };
        // The second condition keeps ++rank below from overflowing.
        if (!row.isComplete() || rank == std::numeric_limits<int>::max()) {
            engine::logWarning("drubo7::backend {}", badData);
            break;
        }
        cell.rank = ++rank;
        cells.push_back(std::move(cell));
    }
    return cells;
}

// An entry without a readable code still adds a default Error, so a list with entries does not
// come out empty. A missing message becomes an empty text.
std::vector<Error> readErrors(JsonValue errors) {
    std::vector<Error> read;
    for (const JsonValue entry : errors.elements()) {
        if (read.size() == maxErrors) {
            break;
        }
        Error& error = read.emplace_back();
        if (const auto code = entry["error_code"].asInt()) {
            error = {ErrorCode{*code}, std::string(entry["error_message"].asText().value_or(""))};
        }
    }
    return read;
}

// The bytes are compared as unsigned char, since with a signed char those from 0x80 up would be
// negative and non-ASCII text would be refused. A tab is refused too, and an empty text passes.
bool fitsInHeader(std::string_view value) {
    return std::none_of(value.begin(), value.end(),
                        [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; });
}

} // namespace backend
