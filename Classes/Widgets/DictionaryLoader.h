#pragma once

#include "Widgets/ProgressLoading.h"
#include "Widgets/Screen.h"

class PopupWindow;

// Sees to it that the stored language's dictionaries are on the device, one word length after another, and
// shows a modal popup with a loading bar while it downloads the missing ones. Each length in turn becomes the
// current one and the server client's selection. It covers the window, so it needs no placing.
class DictionaryLoader : public engine::Layer {
public:
    enum class Outcome { Complete, Offline, Failed };
    // The message tells what has failed.
    using Callback = std::function<void(Outcome, const std::string& message)>;

    DictionaryLoader(Screen& screen, Callback onEnded);

    // Ends in one call of `onEnded`, which may come at once. During a run it starts that run afresh.
    void start();

    // The screen passes these two on from the server client.
    void onFinish(bool ok, const std::string& message);
    void onRequestFailed(backend::requests_enum request);

private:
    enum class State { Idle, WaitingForClient, Downloading };

    void checkUpdateDictionaries();
    void download();
    void end(Outcome outcome, const std::string& message = {});

    Screen& screen;
    Callback onEnded;
    PopupWindow* loadingPopup;
    ProgressLoading* loadingBar;
    State state = State::Idle;
    int dictionaryLetters = 0;
};
