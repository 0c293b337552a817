#pragma once

#include "AWS/BackEnd/Results.h"
#include "Widgets/Layout.h"

// A pie chart of the words found with 4, 5, 6 and 7 letters, centred on its position. It draws itself a
// degree a millisecond, counterclockwise from three o'clock, while the label beside each sector counts up.
// Counts of 0 or less get no sector. It fades as one.
class PieChart : public engine::Node {
public:
    PieChart(float radius, const backend::CountsByLength& counts);

private:
    struct Sector {
        int count;
        float from;
        float to;
        engine::Color color;
        engine::Label* label;
        engine::Sprite* hand;
        engine::Shape* plate; // Keeps the number legible on the hand and on any page.

        void showNumber(int number) const;
    };

    void addSector(int letters, int count, float from, float to);
    void drawUpTo(float degrees);

    float radius;
    engine::Shape* pie;
    std::vector<Sector> sectors;
};
