#pragma once

#include "controls/Button.h"

// Asks whether to end the game. Its panel hides the letters, and only its two buttons answer it.
class QuitPopup : public engine::Layer {
public:
    QuitPopup(engine::Button::Callback onYes, engine::Button::Callback onNo);
};
