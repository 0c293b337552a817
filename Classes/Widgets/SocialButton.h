#pragma once

#include "AWS/BackEnd/BackEnd.h"
#include "Widgets/ButtonSpriteWithLabel.h"

// Asks the host to log in to the network.
void logInTo(backend::SocialNetwork network);

// The Facebook or Twitter login button. It shows a prompt, or the name of the connected account; with an
// account it is disabled.
class SocialButton : public ButtonSpriteWithLabel {
public:
    // The caption is centred on the fraction `captionX` of the button's width.
    SocialButton(backend::SocialNetwork network, std::string prompt, float captionX, Callback onTap);

    // Shows the stored account as it is now.
    void refresh();

private:
    backend::SocialNetwork network;
    std::string prompt;
    engine::Label* caption;
};
