#pragma once

#include "Widgets/DictionaryLoader.h"
#include "scene/Label.h"

// What covers the home screen when the app starts. It plays the title, fetches the dictionaries once the
// player is signed in, and offers to merge a guest's progress into a new account. When the title has ended
// and the dictionaries are there, it asks for the hand-over, once.
class SplashScreen : public engine::Layer {
public:
    SplashScreen(Screen& home, std::function<void()> handOver);

    // Starts the dictionary loop from the shortest words.
    void getUpdateDictionaries();
    void onFinish(bool ok, const std::string& message) { loader->onFinish(ok, message); }
    void onRequestFailed(backend::requests_enum request) { loader->onRequestFailed(request); }

    // Shows the merge offer or makes the hand-over, if either is due.
    void goHomeScreen();

private:
    void onDictionariesEnded(DictionaryLoader::Outcome outcome, const std::string& message);
    void showNotice(const std::string& notice);
    void showMergeAccountsWindow(const std::string& nick);
    void mergeAccounts();
    void closeMergeAccountsPanel();

    Screen& home;
    std::function<void()> handOver;
    engine::Label* noticeLabel = nullptr;
    DictionaryLoader* loader = nullptr;
    engine::Handle<engine::Node> mergePopup;
    bool logoAnimationDone = false;
    bool dictionariesReady = false;
    // The notice has asked the player to go online.
    bool waitedForServer = false;
    bool homeShown = false;
};
