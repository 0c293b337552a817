/*
 * A control is enabled by its own flag and that of a Menu directly above it.
 */
#include "controls/Control.h"

namespace engine {

Control::Control(Size size) : Node(size) {
    setCascadeOpacity(true);
}

bool Control::isEnabled() const {
    const auto* menu = dynamic_cast<const Menu*>(getParent());
    return enabled && (!menu || menu->isEnabled());
}

} // namespace engine
