#pragma once

#include <string>

// The three ways into the match set-up for a new room. Each forgets what an earlier challenge has left
// behind.

// The set-up is to search for an opponent.
void challengeAnyone();
void challengeFriend(int userId, const std::string& name);
// The opponent of the match that has just ended. Its stage stays, and at that stage a start is free.
void challengeAgain();
