#pragma once

#include "scene/Scene.h"

// Who made the game and what it is built from: the mascot's portrait over a scrolling column of text, with a
// tune of its own. It is reached from the settings and leads back there.
class CreditsScreen : public engine::Scene {
public:
    static std::unique_ptr<CreditsScreen> createScene();
    CreditsScreen();

private:
    void initButtonsAndLabels();
    void closePressed();
};
