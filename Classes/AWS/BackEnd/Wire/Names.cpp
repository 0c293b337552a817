/*
 * Translates between the enumerations and their texts on the wire by position: an enumerator's
 * value is its index in the table. The public functions only choose the table and the fallback,
 * while nameOf and valueOf do the lookup in the two directions. This works as long as each
 * enumeration counts up from 0 without gaps and its table keeps the same order, so a new
 * enumerator needs its name at the same place.
 */
#include "Wire/Names.h"

#include <algorithm>
#include <span>

namespace backend {
namespace {

// Each table is in the order of its enumeration.
constexpr std::string_view actionNames[]{
    "none",
    "unknown",
    "get_tmp_token",
    "login_by_gc",
    "login_by_gp",
    "login_as_anon",
    "create_anon",
    "delete_anon",
    "migrate_user",
    "link_by_fb",
    "link_by_tw",
    "logout",
    "get_random_word",
    "get_leaderboard",
    "get_user_statistic",
    "get_user_gameprogress",
    "send_bonuses",
    "get_avatar",
    "get_definition",
    "send_achievements",
    "approve_achievement",
    "get_dictionary",
    "send_multiplayer_game",
    "create_multiplayer_game",
    "get_roominfo",
    "get_multiplayer_games",
    "find_user",
    "get_random_player",
    "get_multiplayer_stones",
    "start_multiplayer_game",
    "close_multiplayer_game",
    "send_game",
};
// Names are compared byte for byte, so a spelling such as "challange_friend_x" is part of the
// protocol. ExplorerThird has the index 12, one past the end, and so gets the fallback.
constexpr std::string_view achievementNames[]{
    "unknown",          "game_time_x",    "guess_x_in_45",
    "guess_word_x",     "guess_dict",     "guess_x_word_in_game",
    "guess_x_anagrams", "win_x_mp",       "challange_friend_x",
    "rechallenge",      "unlock_all_lvl", "rate",
};
constexpr std::string_view modeNames[]{"overall", "best", "last", "lastweek", "challenge"};

// A negative value turns into a huge index, so it gets the fallback as well.
template <typename Enum>
std::string_view nameOf(std::span<const std::string_view> names, Enum value,
                        std::string_view fallback = "unknown") {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : fallback;
}

// The inverse of nameOf: the position of the match is the value, so "en" at index 2 gives
// language_enum::En. "EN" matches nothing and gives the fallback.
template <typename Enum>
Enum valueOf(std::span<const std::string_view> names, std::string_view name, Enum fallback) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? fallback : static_cast<Enum>(found - names.begin());
}

} // namespace

std::string_view requestToString(requests_enum request) {
    return nameOf(actionNames, request);
}

requests_enum toRequestsEnum(std::string_view action) {
    return valueOf(actionNames, action, requests_enum::Unknown);
}

std::string_view languageToString(language_enum language) {
    return nameOf(languageCodes, language, "uncknown language code");
}

language_enum toLanguageEnum(std::string_view code) {
    return valueOf(languageCodes, code, language_enum::None);
}

std::string_view achievementToString(achievements_enum kind) {
    return nameOf(achievementNames, kind);
}

achievements_enum toAchievementsEnum(std::string_view name) {
    return valueOf(achievementNames, name, achievements_enum::Unknown);
}

std::string_view modeToString(leaderboard_mode_enum mode) {
    return nameOf(modeNames, mode);
}

} // namespace backend
