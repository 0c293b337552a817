#pragma once

#include "graphics/Geometry.h"
#include "scene/Actions.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {

class Canvas;
class RunningAction;
struct Schedule;

// Hears of touches, in window coordinates, without keeping them from anyone. A listener that saw a touch
// begin also sees it end, even if touches have been paused meanwhile, unless its scene has gone.
struct TouchListener {
    enum class Kind {
        AllAtOnce, // Gets the touches that no control has claimed.
        OneByOne,  // Gets the touches that no control drawn above its node has claimed.
    };
    using Callback = std::function<void(Vec2 location)>;

    Kind kind = Kind::AllAtOnce;
    Callback began;
    Callback moved;
    Callback ended;
};

// Something in a scene: a box with a place, children, and timelines of its own.
//
// Lengths are design units, y points up, and angles are clockwise degrees. The position is where the anchor
// lies, counted from the bottom-left corner of the parent's box, and the node scales and turns about its
// anchor.
//
// A parent owns its children. A removed node stops at once but stays in memory to the end of the frame, so a
// call-back may remove its own node. Whatever may outlive a node keeps a Handle to it.
class Node {
public:
    explicit Node(Size size = {});
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Makes a child, at z order 0.
    template <typename T, typename... Args>
    T* add(Args&&... args) {
        return addAt<T>(0, std::forward<Args>(args)...);
    }
    template <typename T, typename... Args>
    T* addAt(int zOrder, Args&&... args) {
        return static_cast<T*>(adopt(std::make_unique<T>(std::forward<Args>(args)...), zOrder));
    }
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent; }
    // In drawing order: by z order, then as added. Those below 0 are drawn before the node itself.
    const std::vector<std::unique_ptr<Node>>& getChildren() const { return children; }
    int getZOrder() const { return z; }
    // The node and all below it. The visitor must not add or remove any.
    void forEachInTree(const std::function<void(Node&)>& visit);

    Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value) { position = value; }
    // In fractions of the size: the bottom-left corner unless a subclass says otherwise.
    void setAnchor(Vec2 value) { anchorPoint = value; }
    // Before scaling.
    Size getSize() const { return size; }
    void setSize(Size value) { size = value; }
    Vec2 getScale() const { return scale; }
    void setScale(float value) { scale = {value, value}; }
    void setScale(float x, float y) { scale = {x, y}; }
    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }
    float getSkewX() const { return skewX; }
    void setSkewX(float degrees) { skewX = degrees; }
    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    // From 0 to 255. It reaches the children only where cascading is on.
    int getOpacity() const { return opacity; }
    void setOpacity(int value);
    bool cascadesOpacity() const { return cascading; }
    void setCascadeOpacity(bool value) { cascading = value; }
    // Whether the children are cut off, for the eye and the finger, at the edge of the node's box.
    bool clipsChildren() const { return clipping; }
    void setClipChildren(bool value) { clipping = value; }

    Transform getTransformToParent() const;
    Transform getTransformToWindow() const;
    // The box in the parent's space, after the node's own scaling and turning.
    Rect getBoundingBox() const;
    // A point of the window in the node's own space. Nothing while the node is scaled to zero.
    std::optional<Vec2> fromWindow(Vec2 location) const;
    bool containsWindowPoint(Vec2 location) const;

    // Actions and schedules run only while the node is on stage and not paused.
    void runAction(Action action);
    void stopAllActions();
    // Calls back with the seconds since the last call: every frame, or at the interval. Scheduling a name
    // that is already scheduled keeps its call-back and its timer.
    void schedule(const std::string& name, std::function<void(float seconds)> callback, float interval = 0);
    void unschedule(const std::string& name);
    // Concerns this node only, not its children.
    void setPaused(bool value) { paused = value; }

    // The listener lives as long as the node.
    void addTouchListener(TouchListener listener);
    // While paused, no touch begins for this node or any below it.
    void setTouchesPaused(bool value) { touchesPaused = value; }

    // Draws the node and all below it. `opacity` is the fraction that the parent hands down.
    void drawTree(Canvas& canvas, const Transform& parentToPixels, float opacity);

protected:
    virtual void draw(Canvas& canvas, const Transform& toPixels, float opacity);
    // Makes the position that of the bottom-left corner, so that the anchor is only a pivot.
    void placeByCorner() { placedByCorner = true; }

private:
    friend class Stage;
    friend class Timekeeper;
    friend class TouchDispatcher;
    template <typename T>
    friend class Handle;

    Node* adopt(std::unique_ptr<Node> child, int zOrder);
    // Ends the life of the node and all below it, short of freeing them.
    void retire();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    int z = 0;

    Vec2 position;
    Vec2 anchorPoint;
    Size size;
    Vec2 scale{1, 1};
    float rotation = 0;
    float skewX = 0;
    int opacity = 255;
    bool visible = true;
    bool cascading = false;
    bool clipping = false;
    bool placedByCorner = false;

    std::vector<std::unique_ptr<RunningAction>> actions;
    std::vector<std::unique_ptr<Schedule>> schedules;
    std::vector<std::unique_ptr<TouchListener>> listeners;
    bool paused = false;
    bool touchesPaused = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A weak pointer to a node: it turns null when the node, or one above it, is removed or destroyed.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* node) : node(node), alive(node ? static_cast<Node*>(node)->alive : nullptr) {}

    T* get() const { return alive && *alive ? node : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Removes the node if it is still there.
    void remove() const {
        if (T* living = get()) {
            living->removeFromParent();
        }
    }

private:
    T* node = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace engine
