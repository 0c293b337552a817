/*
 * Routes one finger, the wheel and typed text through the scene tree. A new touch searches the
 * tree from front to back for the control that claims it and the listeners passed on the way, and
 * its moves and its end then go to these without another search for listeners. A list around the
 * claimant can take the touch over once the finger strays. Ending and interrupting both finish in
 * abandonTouch, which cancels a claimant that is still held.
 */
#include "scene/TouchDispatcher.h"

#include "controls/ScrollView.h"
#include "controls/TextField.h"
#include "scene/Stage.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// How far a finger may stray on a list's button before it scrolls the list instead.
constexpr float scrollThreshold = 24;

// The nearest list decides: if it is disabled the result is null, even inside another list that is
// enabled.
ScrollView* scrollViewAround(Node* node) {
    for (; node; node = node->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(node)) {
            return view->isEnabled() ? view : nullptr;
        }
    }
    return nullptr;
}

} // namespace

void TouchDispatcher::touchBegan(Vec2 location) {
    interruptTouch();
    start = finger = location;
    Audience audience = findAudience(location);
    claimant = audience.control;
    scroller = scrollViewAround(audience.control);
    // A touch on anything but a text field gives null here, which takes the keyboard away.
    moveKeyboardTo(dynamic_cast<TextField*>(audience.control));

    listening = std::move(audience.oneByOne);
    // These listeners hear of the touch only if no control claimed it.
    if (!claimant) {
        listening.insert(listening.end(), audience.allAtOnce.begin(), audience.allAtOnce.end());
    }
    // Loops over a copy, since a callback may end the touch and so clear the list being walked.
    for (const auto& [node, listener] : std::vector(listening)) {
        if (node && listener->began) {
            listener->began(location);
        }
    }
    if (scroller) {
        // This finger means to stop the list, not to press whichever button is passing.
        if (scroller->isRushing()) {
            claimant = scroller.get();
        }
        scroller->stopCoasting();
    }
    grip = claimant ? claimant->fromWindow(location) : std::nullopt;
    if (claimant) {
        claimant->touchBegan(location);
    }
}

void TouchDispatcher::touchMoved(Vec2 location) {
    finger = location;
    for (const auto& [node, listener] : std::vector(listening)) {
        if (node && listener->moved) {
            listener->moved(location);
        }
    }
    // Only vertical travel counts: from y 100, a move to 124 stays with the button and one to 125
    // goes to the list.
    if (scroller && claimant.get() != scroller.get() && std::abs(location.y - start.y) > scrollThreshold) {
        if (claimant) {
            claimant->touchCancelled();
        }
        claimant = scroller.get();
        // Begins at the old start, so that the move below gives the list the whole distance
        // travelled.
        claimant->touchBegan(start);
    }
    if (claimant) {
        claimant->touchMoved(location);
    }
}

void TouchDispatcher::touchEnded(Vec2 location) {
    endListening(location);
    // A popup may have opened over the control since the finger came down. The control may also have slid
    // away under a finger that kept still, which still means that control: the finger is taken along with it.
    const Vec2 held =
        grip && claimant ? claimant->getTransformToWindow().apply(*grip) + (location - start) : location;
    // A list gets its end wherever the finger is. Another control must still be the topmost one at
    // the held point: if it slid down by 30 under a still finger, that point is 30 lower too.
    if (claimant && (claimant.get() == scroller.get() || claimant.get() == findControlAt(held))) {
        // Emptied before the call, so that abandonTouch does not cancel a control that was just
        // pressed.
        std::exchange(claimant, {})->touchEnded();
    }
    abandonTouch();
}

void TouchDispatcher::interruptTouch() {
    endListening(finger);
    abandonTouch();
}

void TouchDispatcher::abandonTouch() {
    if (claimant) {
        std::exchange(claimant, {})->touchCancelled();
    }
    scroller = {};
    listening.clear();
}

void TouchDispatcher::endListening(Vec2 location) {
    for (const auto& [node, listener] : std::exchange(listening, {})) {
        if (node && listener->ended) {
            listener->ended(location);
        }
    }
}

void TouchDispatcher::scroll(Vec2 location, float distance) {
    if (ScrollView* view = scrollViewAround(findControlAt(location))) {
        view->stopCoasting();
        view->scrollBy(distance);
    }
}

bool TouchDispatcher::wantsText() const {
    return bool{typingInto};
}

void TouchDispatcher::typeText(std::string_view text) {
    if (typingInto) {
        typingInto->insert(text);
    }
}

void TouchDispatcher::pressKey(EditKey key) {
    if (key == EditKey::Return) {
        moveKeyboardTo(nullptr);
    } else if (typingInto) {
        typingInto->eraseLastLetter();
    }
}

void TouchDispatcher::moveKeyboardTo(TextField* field) {
    if (field == typingInto.get()) {
        return;
    }
    if (typingInto) {
        typingInto->setEditing(false);
    }
    typingInto = field;
    if (typingInto) {
        typingInto->setEditing(true);
    }
}

Control* TouchDispatcher::findControlAt(Vec2 location) const {
    return findAudience(location).control;
}

TouchDispatcher::Audience TouchDispatcher::findAudience(Vec2 location) const {
    Audience audience;
    if (Scene* scene = stage.getSettledScene()) {
        search(*scene, location, audience);
    }
    return audience;
}

// Goes through the tree in the reverse of its drawing order, until a control claims the touch.
void TouchDispatcher::search(Node& node, Vec2 location, Audience& audience) {
    if (!node.visible || node.touchesPaused || (node.clipping && !node.containsWindowPoint(location))) {
        return;
    }
    // Relies on children being sorted by rising z. With z of -1, 0 and 2 the order is 2, 0, the
    // node itself, then -1, for which the second loop goes on with the same iterator.
    auto child = node.children.rbegin();
    for (; child != node.children.rend() && (*child)->z >= 0 && !audience.control; ++child) {
        search(**child, location, audience);
    }
    if (audience.control) {
        return;
    }
    for (const auto& listener : node.listeners) {
        const bool oneByOne = listener->kind == TouchListener::Kind::OneByOne;
        (oneByOne ? audience.oneByOne : audience.allAtOnce).push_back({&node, listener.get()});
    }
    if (auto* control = dynamic_cast<Control*>(&node); control && control->claims(location)) {
        audience.control = control;
    }
    for (; child != node.children.rend() && !audience.control; ++child) {
        search(**child, location, audience);
    }
}

} // namespace engine
