#pragma once

#include "graphics/Canvas.h"
#include "scene/TouchDispatcher.h"

#include <variant>

namespace engine {

struct WindowSettings {
    std::string title;
    // Without one, the largest 9:16 window that fits the display comfortably. One larger than the display is
    // made smaller in its shape.
    std::optional<Size> size;
    // An SDL video driver, such as "offscreen" or "dummy". Without one, a real display is required.
    std::string videoDriver;
};

// Something that the user did. Positions are display pixels, y down.
struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, Text, Key, Minimised, Restored, Closed };

    Kind kind;
    Vec2 position;
    float notches = 0; // Of the wheel, positive towards the user.
    std::string text;
    EditKey key = EditKey::Return;
};

// The machine's window: it shows draw lists and reports input.
class Window {
public:
    // The window, or one line on why there can be none.
    static std::variant<std::unique_ptr<Window>, std::string> open(const WindowSettings& settings);
    ~Window();

    void setIcon(Image icon);
    Size getPixelSize() const;
    std::optional<InputEvent> pollEvent();
    void setTextInput(bool wanted);

    // Does nothing, and returns false, when this picture is showing already.
    bool show(DrawList list);
    Image capture(const DrawList& list);

    // Waits until the user has closed the dialog.
    void showDialog(const std::string& title, const std::string& message);
    // The same without a window, for a program that cannot start: only before it has other threads, since it
    // may have to choose a locale that draws every letter. False when there is no display to show it on.
    static bool showLoneDialog(const std::string& title, const std::string& message);
    bool setClipboard(const std::string& text);

private:
    struct Parts;
    explicit Window(std::unique_ptr<Parts> parts);
    void render(const DrawList& list);

    std::unique_ptr<Parts> parts;
    std::optional<DrawList> showing;
};

} // namespace engine
