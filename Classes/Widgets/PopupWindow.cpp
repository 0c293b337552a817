/*
 * Routes the backdrop and the cross through closePanel(), which hands over to the call-back given
 * at construction. The popup stays unless that call-back takes it away, as the one from removing()
 * does. Children are placed by fractions of the picture's box.
 */
#include "Widgets/PopupWindow.h"

using namespace engine;

PopupWindow::PopupWindow(const std::string& picture, Callback onClose)
    : panel(addPicture(*this, picture, {window(0.5f, 0.5f), -1})), onClose(std::move(onClose)) {
    setCascadeOpacity(true);
    auto* backdrop = addNode<Button>(*this, {window(0.5f, 0.5f), -2}, windowSize(), [this] { closePanel(); });
    addVeil(*backdrop);
}

void PopupWindow::closePanel() {
    if (onClose) {
        onClose();
    }
}

void PopupWindow::addCloseButton(float y) {
    addButton(*this, "btn_close.png", {at(0.9f, y), 1}, [this] { closePanel(); });
}

void PopupWindow::addRule(const std::string& picture, float y, float width, float thickness) {
    // The width scales with the picture, but the thickness is taken as given: 0.7 of a picture
    // 1000 wide gives 700.
    addPicture(*this, picture, at(0.5f, y), {width * getPopupRect().width, thickness});
}

PopupWindow::Callback PopupWindow::removing(PopupWindow* popup, Callback onClosed) {
    return [popup, onClosed = std::move(onClosed)] {
        popup->removeFromParent();
        if (onClosed) {
            onClosed();
        }
    };
}
