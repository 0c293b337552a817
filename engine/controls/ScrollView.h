#pragma once

#include "controls/Control.h"

namespace engine {

// A window onto taller content that scrolls up and down by finger or wheel, and coasts on after a flick. It
// is anchored at its bottom-left corner and starts at the top. Dragging it by a button inside it cancels the
// press.
class ScrollView : public Control {
public:
    ScrollView(Size size, float contentHeight);

    // The parent for whatever scrolls.
    Node& getContent() const { return *content; }

    // A positive distance moves towards the end. It stops at either end.
    void scrollBy(float distance);
    // How far the content has been pulled against its top end since the last call.
    float takePullAtTop();
    // Whether it is coasting too fast for a finger to aim at anything in it.
    bool isRushing() const;
    void stopCoasting() { velocity = 0; }

    void touchBegan(Vec2 location) override;
    void touchMoved(Vec2 location) override;
    void touchEnded() override { held = false; }
    void touchCancelled() override;

protected:
    void setContentHeight(float height);

private:
    void update(float seconds);

    Node* content;
    float offset = 0; // How far the top of the content lies above the top of the view.
    float pullAtTop = 0;
    float velocity = 0;
    float fingerY = 0;
    float draggedThisFrame = 0;
    bool held = false;
};

// A scroll view of rows, stacked from the top without gaps and centred.
class ListView : public ScrollView {
public:
    explicit ListView(Size size) : ScrollView(size, 0) {}

    // The row must have its size once it is constructed: `addRow<Node>(Size{...})` is an empty one.
    template <typename T, typename... Args>
    T* addRow(Args&&... args) {
        T* row = getContent().add<T>(std::forward<Args>(args)...);
        stack(*row);
        return row;
    }

    // The index of the row whose middle is nearest to the view's top or bottom edge. Nothing for an empty
    // list.
    std::optional<int> getTopmostItemInCurrentView() const { return findClosestItem(1); }
    std::optional<int> getBottommostItemInCurrentView() const { return findClosestItem(0); }

private:
    void stack(Node& row);
    std::optional<int> findClosestItem(float edge) const;
};

} // namespace engine
