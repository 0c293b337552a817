#pragma once

#include "scene/Sprite.h"

// The loading bar: it starts empty and fills from the left. It is centred on its position.
class ProgressLoading : public engine::ProgressBar {
public:
    ProgressLoading() : ProgressBar("bar.png") {}

    void setProgress(float percent) { setPercentage(percent); }
};
