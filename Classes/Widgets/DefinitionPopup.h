#pragma once

#include "Widgets/PopupWindow.h"

// The popup that explains a word. It takes the definition as the server sent it, and removes itself at a tap.
class DefinitionPopup : public PopupWindow {
public:
    DefinitionPopup(const std::string& word, const std::string& definition, Callback onClosed = {});
};
