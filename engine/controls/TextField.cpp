/*
 * Edits one line of text whose only copy is in the label. insert() and eraseLastLetter() work on
 * whole code points and hand the result to changeText(), which lays the field out and then reports
 * the change. The caret is always at the end, so typing appends and erasing takes from there.
 */
#include "controls/TextField.h"

#include "scene/Shape.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float caretWidth = 4;
constexpr float blinkSeconds = 0.5f;

} // namespace

TextField::TextField(Size size, const TextStyle& style, int maxLetters)
    : Control(size), placeholder(add<Label>("", style)), label(add<Label>("", style)),
      caret(add<Box>(Rect{0, 0, caretWidth, style.size}, style.color)), maxLetters(maxLetters) {
    setAnchor(anchor::centre);
    setClipChildren(true);
    for (const auto& child : getChildren()) {
        child->setAnchor(anchor::left);
        child->setPosition(size.at(0, 0.5f));
    }
    setEditing(false);
}

void TextField::setPlaceholder(const std::string& text, Color color) {
    placeholder->setText(text);
    placeholder->setColor(color);
}

void TextField::setEditing(bool editing) {
    // Stops an earlier blink, so that a field told twice to edit starts afresh with its caret
    // visible.
    unschedule("blink");
    caret->setVisible(editing);
    if (editing) {
        schedule(
            "blink", [this](float) { caret->setVisible(!caret->isVisible()); }, blinkSeconds);
    } else if (onEditingEnded) {
        // Runs at every call with false, even if the field was not being edited.
        onEditingEnded(getText());
    }
}

void TextField::insert(std::string_view typed) {
    // Malformed bytes become replacement characters first, because the conversion throws on them.
    std::u32string letters = utf8::utf8to32(getText() + utf8::replace_invalid(std::string(typed)));
    // Drops line breaks, tabs and other control characters.
    std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
    // The limit counts code points, not bytes: with 5 allowed, "abc" and "defg" make "abcde".
    changeText(utf8::utf32to8(letters.substr(0, maxLetters)));
}

void TextField::eraseLastLetter() {
    const std::u32string letters = utf8::utf8to32(getText());
    if (!letters.empty()) {
        changeText(utf8::utf32to8(letters.substr(0, letters.size() - 1)));
    }
}

void TextField::changeText(const std::string& text) {
    // Typing into a full field ends here without a call-back.
    if (text == getText()) {
        return;
    }
    label->setText(text);
    layOut();
    if (onChange) {
        onChange(text);
    }
}

void TextField::layOut() {
    const float textWidth = label->getSize().width;
    // In a box 200 wide, a text of 250 ends at 196 and starts at -54, which leaves 4 for the
    // caret.
    const float end = std::min(textWidth, getSize().width - caretWidth);
    label->setPosition({end - textWidth, getSize().height / 2});
    caret->setPosition({end, getSize().height / 2});
    placeholder->setVisible(getText().empty());
}

} // namespace engine
