#pragma once

#include "scene/Scene.h"

// Tells the player that the account is banned. There is no way on from it.
class BanScreen : public engine::Scene {
public:
    BanScreen();
};
