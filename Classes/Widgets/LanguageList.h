#pragma once

#include "Widgets/PopupWindow.h"

// The popup that offers the eight dictionary languages, with a tick at the current one. It makes no sound and
// stays until its owner removes it. Languages are two-letter codes.
class LanguageList : public PopupWindow {
public:
    LanguageList(const std::string& current, const std::function<void(const std::string& code)>& onChosen,
                 Callback onClose);
};
