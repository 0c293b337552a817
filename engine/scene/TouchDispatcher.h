#pragma once

#include "scene/Node.h"

#include <optional>
#include <string_view>

namespace engine {

class Control;
class ScrollView;
class Stage;
class TextField;

enum class EditKey { Backspace, Return };

// Decides who gets the one finger, the wheel and the keyboard. The topmost control under the finger claims
// the touch and keeps it from everything below. Nothing disabled, hidden, scaled to zero or clipped away
// claims one. Locations are window coordinates.
class TouchDispatcher {
public:
    explicit TouchDispatcher(Stage& stage) : stage(stage) {}

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    // Ends a touch whose own end will not be reported: listeners hear of it, but nothing is pressed.
    void interruptTouch();
    // Lets go of the touch without telling the listeners, whose scene is leaving.
    void abandonTouch();
    // A positive distance moves the list under the pointer towards its end.
    void scroll(Vec2 location, float distance);

    // True while a text field has the keyboard.
    bool wantsText() const;
    void typeText(std::string_view text);
    void pressKey(EditKey key);

    // The control that a touch here would go to.
    Control* findControlAt(Vec2 location) const;

private:
    struct Listening {
        Handle<Node> node;
        TouchListener* listener;
    };
    struct Audience {
        Control* control = nullptr;
        std::vector<Listening> oneByOne;
        std::vector<Listening> allAtOnce;
    };

    Audience findAudience(Vec2 location) const;
    static void search(Node& node, Vec2 location, Audience& audience);
    void endListening(Vec2 location);
    void moveKeyboardTo(TextField* field);

    Stage& stage;
    Handle<Control> claimant;
    Handle<ScrollView> scroller; // The list round the claimant, which may take the touch over.
    std::vector<Listening> listening;
    Handle<TextField> typingInto;
    Vec2 start;
    Vec2 finger;
    std::optional<Vec2> grip; // Where on the claimant the finger came down, in the claimant's own space.
};

} // namespace engine
