#pragma once

// What the host tells the game. Each acts at once, so it must be called on the engine's thread, and only once
// the GameApplication exists.

#include <string>

// Starts the sign-in, after the launch.
void cppConnect(const std::string& deviceId);
// The outcome of Host::loginGooglePlay().
void cppContinueLogin(bool isConnected, const std::string& playerName, const std::string& playerId,
                      const std::string& errorMessage);

// The push token.
void cppSaveToken(const std::string& token);
// Before the launch: the app was opened from a push message.
void cppSetReceivePush(bool received);
void cppReceivePush(const std::string& title, const std::string& message);

void cppSetAdSize(float width, float height);
void cppAppWillBackground();
void cppAppWillForeground();

void cppSetFBToken(const std::string& token);
void cppGetDetailsFacebook(const std::string& id, const std::string& name, const std::string& email,
                           const std::string& photo);
void cppAddFacebookFriend(const std::string& id, const std::string& name, const std::string& photo);
void cppGetDetailsTwitter(const std::string& id, const std::string& name, const std::string& photo);
void cppAddTwitterFriend(const std::string& id, const std::string& name, const std::string& photo);
