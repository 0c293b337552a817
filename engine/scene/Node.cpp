/*
 * Keeps a tree of nodes in which each parent owns its children, sorted by z order. Positions,
 * opacity and clipping are passed down the tree while drawing, and touches are converted back up
 * through the inverse transform. Removal hands a node to the stage instead of deleting it, and
 * actions and schedules are only marked as ended, so that a node's own callbacks may call these
 * methods.
 */
#include "scene/Node.h"

#include "Engine.h"
#include "graphics/Canvas.h"
#include "scene/Timekeeper.h"

#include <algorithm>

namespace engine {

Node::Node(Size size) : size(size) {}

Node::~Node() {
    *alive = false;
}

Node* Node::adopt(std::unique_ptr<Node> child, int zOrder) {
    child->parent = this;
    child->z = zOrder;
    // The upper bound puts a child behind its equals in the list, so it is drawn after them and
    // appears in front.
    return children
        .insert(std::ranges::upper_bound(children, zOrder, {}, &Node::getZOrder), std::move(child))
        ->get();
}

void Node::removeFromParent() {
    if (!parent) {
        return;
    }
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // The stage takes the node before its slot is erased; a slot that still owned it would delete
    // the node inside its own method.
    stage().discard(std::move(*place));
    siblings.erase(place);
}

void Node::removeAllChildren() {
    while (!children.empty()) {
        children.back()->removeFromParent();
    }
}

void Node::retire() {
    forEachInTree([](Node& node) {
        *node.alive = false;
        // none
        node.paused = true;
        node.stopAllActions();
    });
}

void Node::forEachInTree(const std::function<void(Node&)>& visit) {
    // The node comes before its children, so a visit may change the node's own children but not
    // its siblings, which the caller is still walking through.
    visit(*this);
    for (const auto& child : children) {
        child->forEachInTree(visit);
    }
}

void Node::setOpacity(int value) {
    opacity = std::clamp(value, 0, 255);
}

Transform Node::getTransformToParent() const {
    const Vec2 pivot = size.at(anchorPoint.x, anchorPoint.y);
    Transform transform = Transform::translation(placedByCorner ? position + pivot : position);
    if (rotation != 0) {
        transform = transform * Transform::rotation(rotation);
    }
    if (skewX != 0) {
        transform = transform * Transform::skewX(skewX);
    }
    // The rightmost factor acts first: scale about the pivot, then skew, rotate and move. With the
    // pivot at 50 and a scale of 2, x = 50 becomes 100 - 100 = 0, so the pivot lands on the
    // translation.
    return transform * Transform{scale.x, 0, 0, scale.y, -pivot.x * scale.x, -pivot.y * scale.y};
}

Transform Node::getTransformToWindow() const {
    return parent ? parent->getTransformToWindow() * getTransformToParent() : getTransformToParent();
}

Rect Node::getBoundingBox() const {
    return getTransformToParent().apply(Rect::of(size));
}

std::optional<Vec2> Node::fromWindow(Vec2 location) const {
    const auto inverse = getTransformToWindow().inverse();
    // A node scaled to zero has no inverse and so contains no point.
    return inverse ? std::optional(inverse->apply(location)) : std::nullopt;
}

bool Node::containsWindowPoint(Vec2 location) const {
    const auto point = fromWindow(location);
    return point && Rect::of(size).contains(*point);
}

void Node::runAction(Action action) {
    actions.push_back(std::make_unique<RunningAction>(*this, std::move(action)));
}

void Node::stopAllActions() {
    for (const auto& action : actions) {
        action->stop();
    }
}

void Node::schedule(const std::string& name, std::function<void(float)> callback, float interval) {
    for (const auto& existing : schedules) {
        if (existing->name == name && !existing->cancelled) {
            // For a name already running only the interval changes; the new callback is dropped.
            existing->interval = interval;
            return;
        }
    }
    schedules.push_back(std::make_unique<Schedule>(Schedule{name, std::move(callback), interval}));
}

void Node::unschedule(const std::string& name) {
    for (const auto& existing : schedules) {
        existing->cancelled |= existing->name == name;
    }
}

void Node::addTouchListener(TouchListener listener) {
    listeners.push_back(std::make_unique<TouchListener>(std::move(listener)));
}

void Node::drawTree(Canvas& canvas, const Transform& parentToPixels, float inherited) {
    if (!visible) {
        return;
    }
    const Transform toPixels = parentToPixels * getTransformToParent();
    const float shown = inherited * static_cast<float>(opacity) / 255;
    const Rect outerClip = canvas.getClip();
    if (clipping) {
        canvas.setClip(outerClip.intersection(toPixels.apply(Rect::of(size))));
    }
    const auto drawChild = [&](const auto& child) {
        // Without cascading, children start again at full opacity, whatever the ancestors have.
        child->drawTree(canvas, toPixels, cascading ? shown : 1);
    };
    // Children with a negative z order are drawn behind the node's own content, the others in
    // front.
    const auto firstInFront = std::ranges::lower_bound(children, 0, {}, &Node::getZOrder);
    std::for_each(children.begin(), firstInFront, drawChild);
    // A fully faded node still visits its children, which may not share its opacity.
    if (shown > 0) {
        draw(canvas, toPixels, shown);
    }
    std::for_each(firstInFront, children.end(), drawChild);
    // Siblings drawn next must not inherit this node's clip.
    canvas.setClip(outerClip);
}

void Node::draw(Canvas&, const Transform&, float) {}

} // namespace engine
