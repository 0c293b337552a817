#pragma once

#include "AWS/BackEnd/BackEnd.h"
#include "Widgets/PopupWindow.h"

// The popup that shares a message on Facebook or Twitter. A network without a linked account offers its login
// instead. The panel removes itself after either, and when it is dismissed.
class SharingPanel : public PopupWindow {
public:
    struct Wording {
        std::string share; // The title, and the caption of a linked network.
        std::string logIn;
        std::string promise;
        float captionSize;
    };

    SharingPanel(const Wording& wording, std::string message);

private:
    void addNetworkButton(backend::SocialNetwork network, float y, const Wording& wording);
    void share(backend::SocialNetwork network);

    std::string message;
};
