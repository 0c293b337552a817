#pragma once

#include "controls/Control.h"
#include "scene/Label.h"

namespace engine {

// One line of text to type into, anchored at its centre and without a background of its own. A touch gives it
// the keyboard; Return or a touch elsewhere takes that away. A text too long for the box shows its end.
class TextField : public Control {
public:
    using Callback = std::function<void(const std::string& text)>;

    TextField(Size size, const TextStyle& style, int maxLetters);

    const std::string& getText() const { return label->getText(); }
    // Shown while the text is empty.
    void setPlaceholder(const std::string& text, Color color);
    void setOnChange(Callback callback) { onChange = std::move(callback); }
    void setOnEditingEnded(Callback callback) { onEditingEnded = std::move(callback); }

    void setEditing(bool editing);
    void insert(std::string_view typed);
    void eraseLastLetter();

private:
    void changeText(const std::string& text);
    void layOut();

    Label* placeholder;
    Label* label;
    Node* caret;
    int maxLetters;
    Callback onChange;
    Callback onEditingEnded;
};

} // namespace engine
