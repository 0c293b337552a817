#pragma once

#include "AWS/BackEnd/Results.h"
#include "Widgets/Layout.h"

// The panel that a row of the leaderboard opens: one player's scores, ranks and words. It is empty until it
// is given the figures.
class PlayerPanel : public engine::Layer {
public:
    explicit PlayerPanel(engine::Button::Callback onClose);

    void initStatisticData(const backend::PlayerStatistics& player, bool weekMode);

private:
    // The point at these fractions of the panel's width and height.
    engine::Vec2 at(float x, float y) const { return statisticPanel->getSize().at(x, y); }
    void initStatisticImages();
    void addRow(const char* captionKey, const std::string& value, float y);
    void initStatisticDiagram(const backend::CountsByLength& guessed);
    void drawStatisticDiagram(const backend::CountsByLength& guessed);
    void drawOtherStats();
    // Empties the lower part and underlines the tab whose middle is at this fraction of the width.
    void switchView(float tabX);

    engine::Sprite* statisticPanel = nullptr;
    engine::Node* view = nullptr; // What the tabs swap. Null until the figures have come.
};

// A nickname with the day of registration.
std::string describePlayer(const std::string& nickname, const std::string& registrationDate);
