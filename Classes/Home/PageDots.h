#pragma once

#include "scene/Scene.h"
#include "scene/Sprite.h"

// The tutorial's row of dots. The dot of the visible page swells, and an arrow slides out of it towards the
// next one.
class PageDots : public engine::Layer {
public:
    // Starts at the first page.
    explicit PageDots(int pageCount);

    // Pages count from 1.
    void animateRows(int growingPage, int shrinkingPage);

private:
    struct Dot {
        engine::Sprite* bigDot;
        engine::Node* bar;
    };

    std::vector<Dot> dots;
};
