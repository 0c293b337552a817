#pragma once

#include "AWS/BackEnd/User.h"
#include "Widgets/Errand.h"
#include "Widgets/SideMenuScreen.h"
#include "Wire/Packs.h"

class TextTabs;

// Sells packs of aids for stones, gives one free aid a day and shows the app's version. Nothing is announced
// or used up before the server has confirmed it.
class BonusScreen : public SideMenuScreen {
public:
    static std::unique_ptr<BonusScreen> createScene();
    BonusScreen();

    void onSendBonuses();
    void onRequestFailed(backend::requests_enum request) override;
    void lockButtons(bool lock) override;

private:
    enum class choosedBonusTab { Packs, SpecialBonus, Messages };

    void initButtonsAndLabels();
    // Also empties the page for that tab.
    void switchTabUnderlines(choosedBonusTab tab);
    void pressedTabBonuses();
    void pressedTabSpecialBonus();
    void pressedTabMessages();

    void pressedBonus(const backend::Pack& pack, const char* titleKey);
    void pressedSpecialBonus();
    // The draw counts from 1.
    void setSpecialBonus(int draw);
    // False while the last order is unanswered, and, with the error shown, when the server is out of reach.
    bool mayOrder() const;
    void order(const backend::Balances& change, std::function<void()> onConfirmed);

    // An empty layer that takes the last notice's place, fades in, stays that long and fades out.
    engine::Layer& startNotice(float seconds);
    void flashNotice(const std::string& message);
    void showGift(const char* picture, const std::string& message);

    engine::Layer* contentLayer = nullptr;
    engine::Menu* tabLayer = nullptr;
    TextTabs* tabMenu = nullptr;
    engine::Handle<engine::Layer> notice;

    Errand ordering{*this};
    std::function<void()> onOrderConfirmed; // Of the last order.
};
