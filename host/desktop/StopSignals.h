#pragma once

#include "Engine.h"

namespace desktop {

// While it lives, SIGINT and SIGTERM end the engine's frames. Should the process still be there two seconds
// later, held up by a dialog for one, it leaves at once: everything that it keeps is on the disk already.
class StopSignals {
public:
    explicit StopSignals(engine::Engine& engine);
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();
};

} // namespace desktop
