/*
 * Walks through the word lengths from the shortest to the longest and stops at each one whose
 * dictionary is missing to download it. The reply comes back through onFinish(), which moves on to
 * the next length and resumes the walk. The state tells whether a run is idle, waiting for the
 * server client or downloading, and so which replies count. Each way out goes through end().
 */
#include "Widgets/DictionaryLoader.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "Widgets/PopupWindow.h"
#include "services/Log.h"

using namespace engine;
using backend::BackEnd;

namespace {

constexpr auto noReplyMessage = "Server not response";

} // namespace

DictionaryLoader::DictionaryLoader(Screen& screen, Callback onEnded)
    : screen(screen), onEnded(std::move(onEnded)), loadingPopup(add<PopupWindow>("ch_win.png", nullptr)),
      loadingBar(addNode<ProgressLoading>(*loadingPopup, loadingPopup->at(0.5f, 0.35f))) {
    addLabel(*loadingPopup, text("hsLoadDictionary"), {Font::Regular, 50, palette::cream},
             loadingPopup->at(0.5f, 0.7f));
    loadingPopup->setVisible(false);
}

void DictionaryLoader::start() {
    dictionaryLetters = backend::minLetters;
    checkUpdateDictionaries();
}

void DictionaryLoader::checkUpdateDictionaries() {
    Singleton& game = Singleton::getInstance();
    BackEnd& backEnd = BackEnd::getInstance();
    backEnd.setLanguage(game.getLanguagesPrefix());
    // The counter is a member, so the walk can leave here for a download and later carry on from
    // the same length.
    for (; dictionaryLetters <= backend::maxLetters; ++dictionaryLetters) {
        backEnd.setLetters(dictionaryLetters);
        game.currentDictionary = dictionaryLetters;
        if (!backEnd.isDictionaryLoaded()) {
            download();
            return;
        }
        logDebug("onFinish+++ Dictionary is pre-loaded");
    }
    end(Outcome::Complete);
}

void DictionaryLoader::download() {
    logDebug("current language {}", Singleton::getInstance().getLanguagesPrefix());
    if (!Singleton::getInstance().isOnline()) {
        end(Outcome::Offline);
        return;
    }
    loadingPopup->setVisible(true);
    // The bar shows what is left to fetch.
    loadingBar->setProgress(25.0f * static_cast<float>(backend::maxLetters + 1 - dictionaryLetters));
    // Set before the call-back is handed over, which checks for this state when it runs.
    state = State::WaitingForClient;
    screen.whenServerIsFree([loader = Handle(this)] {
        // The loader may be gone by the time the client is free. After a restart two call-backs
        // may be queued; the first moves the state on, and the second then does nothing.
        if (!loader || loader->state != State::WaitingForClient) {
            return;
        }
        loader->state = State::Downloading;
        if (!BackEnd::getInstance().getDictionary()) {
            loader->end(Outcome::Offline);
        }
    });
}

void DictionaryLoader::onFinish(bool ok, const std::string& message) {
    // Replies that arrive while no download is under way belong to someone else or to a run that
    // has ended.
    if (state != State::Downloading) {
        return;
    }
    if (!ok) {
        logDebug("Failure: {}", message);
        end(Outcome::Failed, message);
        return;
    }
    logDebug("onFinish+++ {}", message);
    ++dictionaryLetters;
    checkUpdateDictionaries();
}

void DictionaryLoader::onRequestFailed(backend::requests_enum request) {
    // A dictionary request that got no reply is treated like a refused one; other requests are
    // ignored.
    if (request == backend::requests_enum::GetDictionary) {
        onFinish(false, noReplyMessage);
    }
}

void DictionaryLoader::end(Outcome outcome, const std::string& message) {
    // The state is reset before the owner is told, so that the owner may call start() from the
    // call-back.
    state = State::Idle;
    loadingPopup->setVisible(false);
    onEnded(outcome, message);
}
