/*
 * Wraps the making of labels, pictures, buttons and layers in short calls that take positions as
 * fractions of the window. Most go through addNode(), which creates the node in its parent and
 * then sets its anchor and position. Other helpers build on these, so a change to one of the basic
 * calls reaches backgrounds and text buttons too.
 */
#include "Widgets/Layout.h"

#include "Core/Singleton.h"

using namespace engine;

namespace {

const char* fileOf(Font font) {
    switch (font) {
    case Font::Regular: return "fonts/Roboto-Regular.ttf";
    case Font::Bold: return "fonts/Roboto-Bold.ttf";
    case Font::Italic: return "fonts/Roboto-Italic.ttf";
    case Font::BlackItalic: return "fonts/Roboto-BlackItalic.ttf";
    case Font::Arial: return "fonts/arial.ttf";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

Alignment alignmentFor(Vec2 anchorPoint) {
    // Only an anchor exactly on the left or right edge aligns the lines to that side; 0.1, for
    // instance, counts as centred.
    return anchorPoint.x == 0 ? Alignment::Left : anchorPoint.x == 1 ? Alignment::Right : Alignment::Centre;
}

} // namespace

TextStyle Lettering::aligned(Alignment alignment) const {
    return {fileOf(font), size, color, alignment};
}

Vec2 window(float x, float y) {
    return windowSize().at(x, y);
}

float windowWidth() {
    return windowSize().width;
}

float windowHeight() {
    return windowSize().height;
}

bool isTablet() {
    return Singleton::getInstance().device == devices::Tablet;
}

Label* addLabel(Node& parent, const std::string& content, const Lettering& lettering, const Place& place) {
    return addNode<Label>(parent, place, content, lettering.aligned(alignmentFor(place.anchor)));
}

Sprite* addPicture(Node& parent, const std::string& picture, const Place& place) {
    return addNode<Sprite>(parent, place, picture);
}

Sprite* addPicture(Node& parent, const std::string& picture, const Place& place, Size size) {
    Sprite* sprite = addPicture(parent, picture, place);
    // Width and height are set independently, so the picture's proportions are not kept.
    sprite->stretchTo(size);
    return sprite;
}

Button* addButton(Node& parent, const std::string& picture, const Place& place, Button::Callback onTap) {
    return addNode<Button>(parent, place, picture, std::move(onTap));
}

Button* addTextButton(Node& parent, const std::string& content, const Lettering& lettering,
                      const Place& place, Button::Callback onTap) {
    // The text's size is known only once its label exists. The button therefore starts empty,
    // takes the label's size and then centres the label in itself. The anchor is a fraction of the
    // size, so the button still sits at its place after growing.
    auto* button = addNode<Button>(parent, place, Size{}, std::move(onTap));
    Label* label = addLabel(*button, content, lettering, Vec2{});
    button->setSize(label->getSize());
    label->setPosition(button->getSize().centre());
    return button;
}

Layer* addLayer(Node& parent, int z) {
    auto* layer = parent.addAt<Layer>(z);
    // Passes the layer's opacity on to its children; fading the layer then fades the group.
    layer->setCascadeOpacity(true);
    return layer;
}

Sprite* addBackground(Node& parent, const std::string& picture, int z) {
    return addPicture(parent, picture, {window(0.5f, 0.5f), z}, windowSize());
}

void addVeil(Node& parent) {
    addBackground(parent, "white_background.png")->setOpacity(125);
}

void addBand(Node& parent, float bottom, float top, Color color) {
    // The box takes a height, not an upper edge: 0.82 to 0.9 in a window 1000 high gives a box at
    // 820 that is 80 high. The top must be the larger fraction.
    parent.add<Box>(Rect{0, bottom * windowHeight(), windowWidth(), (top - bottom) * windowHeight()}, color);
}
