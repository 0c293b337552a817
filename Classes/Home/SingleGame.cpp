#include "Home/SingleGame.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"

bool startSingleGame(int letters) {
    const std::string language = Singleton::getInstance().getLanguagesPrefix();
    backend::BackEnd& server = backend::BackEnd::getInstance();
    server.setLanguage(language);
    server.setLetters(letters);
    // Always afresh: the held dictionary may carry the marks of a game that was never sent.
    return server.loadDictionaryFromDevice() &&
           SceneManager::getInstance().replaceToGame(MoveDirection::Right, language, letters);
}
