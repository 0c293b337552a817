#pragma once

#include "support/Driver.h"

namespace support {

// One line for each showing label that leaves the window, sticks out of the panel or button that it lies on,
// or runs into another label on the same panel. A list may cut its rows off at the top and the bottom.
std::vector<std::string> findMisplacedLabels(Driver& driver);

} // namespace support
