#pragma once

#include "actions/Call.h"

// The actions, by topic and source file. Each returns the data of its reply, without the token.
namespace server::actions {

// Accounts. A sign-in sets the call's player.
Json getTmpToken(Call& call);
Json loginByGp(Call& call);
Json loginAsAnon(Call& call);
Json createAnon(Call& call);
Json deleteAnon(Call& call);
Json migrateUser(Call& call);

// Friends
Json linkByFb(Call& call);
Json linkByTw(Call& call);
Json findUser(Call& call);
Json getRandomPlayer(Call& call);
Json getMultiplayerStones(Call& call);

// Words
Json getRandomWord(Call& call);
Json getDefinition(Call& call);
Json getDictionary(Call& call);

// Rewards
Json sendGame(Call& call);
Json sendBonuses(Call& call);
Json sendAchievements(Call& call);
Json approveAchievement(Call& call);
Json achievementList(const Call& call);

// Statistics
Json getLeaderboard(Call& call);
Json getUserStatistic(Call& call);
Json getUserGameProgress(Call& call);

// Matches
Json createMultiplayerGame(Call& call);
Json getRoomInfo(Call& call);
Json getMultiplayerGames(Call& call);
Json startMultiplayerGame(Call& call);
Json sendMultiplayerGame(Call& call);
Json closeMultiplayerGame(Call& call);

} // namespace server::actions
