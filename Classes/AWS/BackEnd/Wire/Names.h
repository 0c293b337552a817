#pragma once

#include <array>
#include <string_view>

namespace backend {

// What follows the server's address in every request's URL, before "/<action>/".
constexpr std::string_view apiPath = "/api/v0.001";

constexpr int minLetters = 4;
constexpr int maxLetters = 7;

constexpr bool isWordLength(int letters) {
    return letters >= minLetters && letters <= maxLetters;
}

// One kind for each action name. LoginByGc, Logout and GetAvatar are never sent.
enum class requests_enum {
    None,
    Unknown,
    GetTmpToken,
    LoginByGc,
    LoginByGp,
    LoginAsAnon,
    CreateAnon,
    DeleteAnon,
    MigrateUser,
    LinkByFb,
    LinkByTw,
    Logout,
    GetRandomWord,
    GetLeaderboard,
    GetUserStatistic,
    GetUserGameProgress,
    SendBonuses,
    GetAvatar,
    GetDefinition,
    SendAchievements,
    ApproveAchievement,
    GetDictionary,
    SendMultiplayerGame,
    CreateMultiplayerGame,
    GetRoomInfo,
    GetMultiplayerGames,
    FindUser,
    GetRandomPlayer,
    GetMultiplayerStones,
    StartMultiplayerGame,
    CloseMultiplayerGame,
    SendGame,
};

// The dictionary languages.
enum class language_enum { Da, De, En, Es, It, Fr, Pt, Ru, None };

// In the order of language_enum.
constexpr std::array<std::string_view, 8> languageCodes{"da", "de", "en", "es", "it", "fr", "pt", "ru"};

// The stations of the achievement map. The numbers are stored in the player's settings.
enum class achievements_enum {
    Unknown,
    GameTimeX,
    GuessXIn45,
    GuessWordX,
    GuessDict,
    GuessXWordInGame,
    GuessXAnagrams,
    WinXMp,
    ChallengeFriendX,
    Rechallenge,
    UnlockAllLevels,
    Rate,
    ExplorerThird, // Has no name on the wire: no request or reply mentions it.
};

// The sets of games that the statistics tab shows. The server reports nothing for LastWeek.
enum class leaderboard_mode_enum { Overall, Best, Last, LastWeek, Challenge };

std::string_view requestToString(requests_enum request);
// Unknown for a text that names no action.
requests_enum toRequestsEnum(std::string_view action);

// "uncknown language code" for None.
std::string_view languageToString(language_enum language);
// None for anything but the exact, lower-case code.
language_enum toLanguageEnum(std::string_view code);

// "unknown" for a kind without a name.
std::string_view achievementToString(achievements_enum kind);
// Unknown for a text that names no achievement.
achievements_enum toAchievementsEnum(std::string_view name);

// The member of a "get_user_gameprogress" reply that holds the mode.
std::string_view modeToString(leaderboard_mode_enum mode);

} // namespace backend
