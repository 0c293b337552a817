#pragma once

// The names under which the game keeps what outlasts a run: in the key-value store, and the two tokens in the
// host's protected storage. Players' data lies under them, so a name must never change.
namespace key {

inline constexpr auto subsequentInit = "isSubsequentInit";
inline constexpr auto appVersion = "AppVersion";
// Written at every start until the first game, and read by nothing.
inline constexpr auto musicOn = "isMusicOn";
inline constexpr auto soundOn = "isSoundOn";
inline constexpr auto musicVolume = "MusicVolume";
inline constexpr auto soundsVolume = "SoundsVolume";
inline constexpr auto language = "languagesPrefix";

inline constexpr auto playerId = "GKPlayerId";
inline constexpr auto playerName = "GKPlayerName";
inline constexpr auto anonymousName = "AnonymousPlayerName";
inline constexpr auto mergeOffered = "MergeAccountsPopupShowed";
inline constexpr auto facebookId = "FacebookUserId";
inline constexpr auto facebookName = "FacebookUserName";
inline constexpr auto facebookEmail = "FacebookUserEmail";
inline constexpr auto facebookAvatar = "FacebookAvatarURL";
inline constexpr auto twitterId = "TwitterId";
inline constexpr auto twitterName = "TwitterName";
inline constexpr auto twitterAvatar = "TwitterAvatarURL";

inline constexpr auto randomWord = "RandomWord";
inline constexpr auto randomWordDefinition = "RandomWordDefinition";
inline constexpr auto randomWordDay = "WhenRandomWordShowed";
inline constexpr auto bonusDay = "DayOfReceivingBonus";
inline constexpr auto reminderMinute = "LastNotLoggedPopupShowed";

// The seconds that each of the latest finds took, within the last 45 seconds of play.
inline constexpr auto wordTimes = "WordTimesIn45Seconds";

// The totals that the server gave last, and the player whose they are.
inline constexpr auto totalsPlayer = "ServerTotalsPlayer";
inline constexpr auto stones = "ServerStones";
inline constexpr auto skips = "ServerSkips";
inline constexpr auto hints = "ServerHints";
inline constexpr auto solves = "ServerSolves";

// Of each station, with its line and its number.
inline constexpr auto achievementStage = "Achievement_line{}_station{}";
inline constexpr auto achievementAccept = "Accept_line{}_station{}";

// In the protected storage.
inline constexpr auto facebookToken = "FacebookToken";
inline constexpr auto deviceToken = "DeviceToken";

} // namespace key
