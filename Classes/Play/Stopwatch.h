#pragma once

#include "scene/Node.h"

class Stopwatch : public engine::Node {
public:
    void addTime(float) {}
};
