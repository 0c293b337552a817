#pragma once

// The vocabulary that screens are laid out in, so that an element is one statement.

#include "Core/LanguageManager.h"
#include "controls/Button.h"
#include "scene/Label.h"
#include "scene/Shape.h"
#include "scene/Sprite.h"

namespace palette {
constexpr engine::Color cherry{160, 60, 84};
constexpr engine::Color purple{84, 49, 89};
constexpr engine::Color aqua{76, 204, 189};
constexpr engine::Color cream{246, 254, 205};
constexpr engine::Color orange{224, 117, 85};
constexpr engine::Color light{221, 221, 182};
constexpr engine::Color white{255, 255, 255};
} // namespace palette

enum class Font { Regular, Bold, Italic, BlackItalic, Arial };

struct Lettering {
    Font font;
    float size;
    engine::Color color;

    engine::TextStyle aligned(engine::Alignment alignment) const;
};

// Where an element goes in its parent. A bare position centres it there, at z order 0.
struct Place {
    Place(engine::Vec2 position, engine::Vec2 anchor = engine::anchor::centre, int z = 0)
        : position(position), anchor(anchor), z(z) {}
    Place(engine::Vec2 position, int z) : Place(position, engine::anchor::centre, z) {}

    engine::Vec2 position;
    engine::Vec2 anchor;
    int z;
};

// The point at these fractions of the window's width and height.
engine::Vec2 window(float x, float y);
float windowWidth();
float windowHeight();
bool isTablet();

template <typename T, typename... Args>
T* addNode(engine::Node& parent, const Place& place, Args&&... args) {
    T* node = parent.addAt<T>(place.z, std::forward<Args>(args)...);
    node->setAnchor(place.anchor);
    node->setPosition(place.position);
    return node;
}

// The lines are aligned to the side that the anchor is on.
engine::Label* addLabel(engine::Node& parent, const std::string& content, const Lettering& lettering,
                        const Place& place);
engine::Sprite* addPicture(engine::Node& parent, const std::string& picture, const Place& place);
// A picture stretched to a size: a rule, a divider, a page.
engine::Sprite* addPicture(engine::Node& parent, const std::string& picture, const Place& place,
                           engine::Size size);
engine::Button* addButton(engine::Node& parent, const std::string& picture, const Place& place,
                          engine::Button::Callback onTap);
// A button that is only a text, and as large as that.
engine::Button* addTextButton(engine::Node& parent, const std::string& content, const Lettering& lettering,
                              const Place& place, engine::Button::Callback onTap);

// A window-sized group that fades as one.
engine::Layer* addLayer(engine::Node& parent, int z = 0);
// Stretches the picture over the window.
engine::Sprite* addBackground(engine::Node& parent, const std::string& picture = "background.png", int z = 0);
// Pales whatever lies behind a popup.
void addVeil(engine::Node& parent);
// A stripe across the window, between two fractions of its height.
void addBand(engine::Node& parent, float bottom, float top, engine::Color color);
