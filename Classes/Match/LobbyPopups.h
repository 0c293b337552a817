#pragma once

// The steps from the lobby's new-challenge button to an opponent. Each only reports what was pressed, and
// stays until the lobby removes it.

#include "AWS/BackEnd/BackEnd.h"
#include "Widgets/PopupWindow.h"

// The choice between a random opponent, a friend and a search.
class NewChallengePopup : public PopupWindow {
public:
    NewChallengePopup(Callback onRapid, Callback onSocial, Callback onEmail, Callback onClose);

private:
    void addOption(const std::string& caption, const std::string& explanation, float y, Callback onTap);
};

// Asks a player without a social account to sign in to one.
class SocialLoginPopup : public PopupWindow {
public:
    SocialLoginPopup(const std::function<void(backend::SocialNetwork)>& onLogin, Callback onClose);
};

// Takes the nickname or the e-mail address to search for.
class FindEmailPopup : public PopupWindow {
public:
    FindEmailPopup(std::function<void(const std::string&)> onEdited, Callback onStart, Callback onClose);
};

// Says that the search has found nobody. It covers the window and takes every touch.
class NotFoundNotice : public engine::Control {
public:
    NotFoundNotice(bool searchedByEmail, engine::Button::Callback onBack);
};

// The sad face over a message that there is nobody to play with.
void addNobodyNotice(engine::Node& parent, const std::string& message);
