#pragma once

#include "AWS/BackEnd/User.h"

#include <string>

namespace backend {

// What the server client reads and writes of the game's shared state.
class GameState {
public:
    virtual ~GameState() = default;

    // Goes on with the sign-in, once the temporary token has arrived and again after a logout.
    virtual void login() = 0;
    // Goes on with the sign-in when the server no longer knows the stored anonymous account.
    virtual void replaceAnonymousAccount() = 0;
    // Whether the device has a network at all, without which the outbox waits.
    virtual bool hasNetwork() const = 0;
    // The remote diagnostic log.
    virtual void sendLog(const std::string& line) = 0;

    // The player's totals, as a reply of the server has just given them. What the device shows stands on
    // them, also in a later run while the server cannot be reached.
    virtual void setServerTotals(int playerId, const Balances& totals) = 0;

    virtual std::string getAnonymousPlayerName() const = 0;
    virtual void setAnonymousPlayerName(const std::string& name) = 0;
    virtual std::string getGameCenterPlayerName() const = 0;
    virtual void setGameCenterPlayerName(const std::string& name) = 0;
    virtual void setGameCenterPlayerId(int userId) = 0;

    virtual bool isMergeAccountsPopupShowed() const = 0;
    virtual void setMergedAccountsNick(const std::string& nick) = 0;
    virtual void setShowMergeAccountsPopup(bool show) = 0;

    virtual void logoutFacebook() = 0;
    virtual void logoutTwitter() = 0;
    virtual void discardAllAchievements() = 0;

    virtual void setRandomWord(const std::string& word) = 0;
    virtual void setRandomWordDefinition(const std::string& definition) = 0;
    virtual void setRandomWordShowedToday() = 0;
    // The server has granted the day's free aid.
    virtual void setDaylyBonus() = 0;
};

} // namespace backend
