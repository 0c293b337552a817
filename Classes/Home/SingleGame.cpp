#include "Home/SingleGame.h"

#include "AWS/BackEnd/BackEnd.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"

bool startSingleGame(int letters) {
    const std::string language = Singleton::getInstance().getLanguagesPrefix();
    backend::BackEnd& backEnd = backend::BackEnd::getInstance();
    backEnd.setLanguage(language);
    backEnd.setLetters(letters);
    // Always afresh: the held dictionary may carry the marks of a game that was never sent.
    return backEnd.loadDictionaryFromDevice() &&
           SceneManager::getInstance().replaceToGame(MoveDirection::Right, language, letters);
}
