#pragma once

#include "Core/WaitingRequests.h"
#include "Wire/Names.h"
#include "graphics/SpriteFrame.h"
#include "scene/Scene.h"

class PopupWindow;

// The base of every screen that can meet a server error: all but the tutorial and the credits, which are
// plain scenes. It carries the server-error popup, and holds requests back until they can be sent.
class Screen : public engine::Scene {
public:
    // What closing the server-error popup leads to.
    enum class AfterError {
        Stay,
        HomeIfOffline, // For a screen that is of no use without the server.
        HomeOrQuit,    // A fresh home screen, or the end of the app when the server has sent no dictionary.
    };

    // Does nothing while the popup is already showing. The buttons offer to quit or to stay.
    void showAWSError(const std::string& message, bool withButtons);
    void closeAWSErrorPanel();
    // Takes the server-error popup away, and nothing follows: the server has answered since. A notice stays.
    void dismissAWSError();
    // Shows the message in the error popup, in place of any that is there. Closing it leads only to
    // `onClosed`.
    void showNotice(const std::string& message, std::function<void()> onClosed = {});
    bool isAWSErrorPanelShowed() const { return bool{errorPopup}; }
    // Where the picture of the server-error popup lies in the window, whether it shows or not.
    static engine::Rect getErrorPopupRect();

    // A request that was sent, maybe by the previous screen, has ended without its result.
    virtual void onRequestFailed(backend::requests_enum) {}
    // The server answers again after it could not be reached. The popup that said so is out of date, and a
    // screen that has met an error since it opened asks again for what it shows.
    void onServerAnswersAgain();
    // A downloaded list serves for this run only. Unless a popup is open, the player is told so.
    virtual void onDictionaryNotSaved();

    // Runs `send` as soon as the server client is free and this screen is the running one, so that the reply
    // finds it: at once if that is so already. Several calls take their turns in order. The request can still
    // be refused for want of a connection or a login.
    void whenServerIsFree(std::function<void()> send);

protected:
    explicit Screen(AfterError afterError = AfterError::Stay) : afterError(afterError) {}

    // Shows the server-error popup, and returns false, when the server is out of reach.
    static bool requireOnline();
    // Asks the server once more for what the screen shows from it, with the request that the screen made on
    // its way in. Only what is missing or may have changed need be asked for.
    virtual void refill() {}
    // Starts decoding pictures that will show at short notice, such as a popup's, and keeps them while the
    // screen lasts. A picture shown for the first time is otherwise left out until it is decoded.
    void decodeAhead(const std::vector<std::string>& pictures);

private:
    PopupWindow* openErrorPopup(const std::string& message, std::function<void()> onClose);
    void sendWaitingRequests();

    AfterError afterError;
    engine::Handle<engine::Node> errorPopup;
    bool errorPopupIsNotice = false;
    // An error has been shown since the screen last asked for what it shows.
    bool missedServer = false;
    WaitingRequests waitingRequests;
    std::vector<engine::SpriteFrame> decoded;
};
