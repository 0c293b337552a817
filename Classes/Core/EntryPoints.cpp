/*
 * Passes each call from the host straight on to the game's shared objects. The start of the
 * sign-in goes to the back end and nearly everything else to the Singleton, while a push message
 * also reaches the engine's dialog and the SceneManager. Nothing is queued or moved to another
 * thread here, which is why the caller has to be on the engine's thread already.
 */
#include "Core/EntryPoints.h"

#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Engine.h"
#include "services/Log.h"

using namespace engine;

// The back end must already have its address and its listeners, which the GameApplication
// constructor gives it.
void cppConnect(const std::string& deviceId) {
    logDebug("drubo7:JNIEXPORT cppConnect");
    backend::BackEnd::getInstance().Connect(deviceId);
}

void cppContinueLogin(bool isConnected, const std::string& playerName, const std::string& playerId,
                      const std::string& errorMessage) {
    // The id alone signs a player in, so it stays out of the log.
    logDebug(
        "drubo7:INIEXPORT cppContinueLogin isConnected: {:d}, playerName: {}, playerId: , errorMessage: {}",
        isConnected, playerName, errorMessage);
    Singleton::getInstance().continueLogin(isConnected, playerName, playerId, errorMessage);
}

void cppSaveToken(const std::string& token) {
    logDebug("drubo7:JNIEXPORT cppSaveToken");
    Singleton::getInstance().saveDeviceToken(token);
}

void cppSetReceivePush(bool received) {
    logDebug("drubo7:JNIEXPORT cppSetReceivePush");
    // GameApplication::launch() reads this flag once and clears it. Set before the launch, true
    // opens the lobby in place of the splash.
    Singleton::getInstance().pushReceived = received;
}

void cppReceivePush(const std::string& title, const std::string& message) {
    logDebug("drubo7:JNIEXPORT cppReceivePush with title: {}, message: {}", title, message);
    Singleton::getInstance().pushReceived = true;
    Engine::current().showDialog(title, message);
    // Asks for the rooms again only if the lobby is the running screen. On another screen this
    // does nothing, and the dialog alone tells the player.
    SceneManager::getInstance().updateMutliplayerScreen();
}

void cppSetAdSize(float width, float height) {
    logDebug("drubo7:JNIEXPORT cppSetAdSize: width = {:f}, height = {:f}", width, height);
    // The size goes no further than the log line. What this call changes is the relaunch flag.
    Singleton::getInstance().relaunch = false;
}

void cppAppWillBackground() {
    logDebug("drubo7:JNIEXPORT cppAppWillBackground");
    Singleton::getInstance().appWillEnterBackground();
}

void cppAppWillForeground() {
    logDebug("drubo7:JNIEXPORT cppAppWillForeground");
    Singleton::getInstance().appWillEnterForeground();
}

void cppSetFBToken(const std::string& token) {
    logDebug("drubo7:JNIEXPORT cppSetFBToken");
    Singleton::getInstance().setFBToken(token);
}

void cppGetDetailsFacebook(const std::string& id, const std::string& name, const std::string& email,
                           const std::string& photo) {
    logDebug("drubo7:JNIEXPORT GetDetailsFacebook with : ID: {} name:  {}, email: {}, photo: {}", id, name,
             email, photo);
    // The braces fill the fields by position, so the order must stay id, name, address, photo.
    Singleton::getInstance().loadFBDataToAWS({id, name, email, photo});
}

void cppAddFacebookFriend(const std::string& id, const std::string& name, const std::string& photo) {
    logDebug("drubo7:JNIEXPORT addFacebookFriend with : ID: {} name:  {}, photo: {}", id, name, photo);
    // Friends carry no address, so the photo comes third here, not fourth as in the player's own
    // details.
    Singleton::getInstance().addFacebookFriend({id, name, photo});
}

void cppGetDetailsTwitter(const std::string& id, const std::string& name, const std::string& photo) {
    logDebug("drubo7:JNIEXPORT GetDetailsTwitter with : ID: {} name:  {}, photo: {}", id, name, photo);
    // Twitter tells no address, and the server is always sent this text in its place.
    Singleton::getInstance().loadTwitterDataToAWS({id, name, "ywrippfzoyjv", photo});
}

void cppAddTwitterFriend(const std::string& id, const std::string& name, const std::string& photo) {
    logDebug("drubo7:JNIEXPORT addTwitterFriend with : ID: {} name:  {}, photo: {}", id, name, photo);
    Singleton::getInstance().addTwitterFriend({id, name, photo});
}
