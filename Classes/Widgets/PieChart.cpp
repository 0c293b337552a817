#include "Widgets/PieChart.h"

#include "Core/LanguageManager.h"
#include "Wire/Names.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr float fullCircle = 360;
constexpr float secondsPerDegree = 0.001f;
constexpr std::array colors{palette::cherry, palette::aqua, palette::purple, palette::orange};

// A label grows away from the pie, on whichever side it stands.
Place placeDiagramLabel(float degrees, float radius) {
    const Vec2 direction = polar(radius, degrees);
    const Vec2 anchorPoint = degrees > 300 || degrees <= 60 ? anchor::left
                             : degrees <= 120               ? anchor::bottom
                             : degrees <= 240               ? anchor::right
                                                            : anchor::top;
    return {{1.25f * direction.x, 1.08f * direction.y}, anchorPoint};
}

} // namespace

PieChart::PieChart(float radius, const backend::CountsByLength& counts) : radius(radius), pie(add<Shape>()) {
    setCascadeOpacity(true);
    double sum = 0;
    for (const int count : counts) {
        sum += std::max(count, 0);
    }
    double counted = 0;
    const auto degreesSoFar = [&] { return static_cast<float>(fullCircle * counted / sum); };
    for (int letters = backend::minLetters; const int count : counts) {
        if (count > 0) {
            const float from = degreesSoFar();
            counted += count;
            addSector(letters, count, from, degreesSoFar());
        }
        ++letters;
    }
    drawUpTo(0);
    runAction(tween(fullCircle * secondsPerDegree,
                    [this](Node&, float progress) { drawUpTo(fullCircle * progress); }));
}

void PieChart::addSector(int letters, int count, float from, float to) {
    Label* label =
        addLabel(*this, "", {Font::Regular, 35, palette::aqua}, placeDiagramLabel((from + to) / 2, radius));
    label->setCascadeOpacity(true);
    Sprite* hand = label->addAt<Sprite>(-1, fmt::format("hand{}.png", letters));
    hand->setScale(0.15f);
    const Color color = colors.at(static_cast<std::size_t>(letters - backend::minLetters));
    sectors.push_back({count, from, to, color, label, hand});
}

void PieChart::drawUpTo(float degrees) {
    pie->clear();
    for (const Sector& sector : sectors) {
        sector.label->setVisible(degrees >= sector.from);
        if (degrees > sector.from) {
            pie->addSector({}, radius, sector.from, std::min(degrees, sector.to), sector.color);
        }
        const double share = degrees >= sector.to     ? 1
                             : degrees <= sector.from ? 0
                                                      : (degrees - sector.from) / (sector.to - sector.from);
        sector.label->setText(std::to_string(static_cast<int>(share * sector.count)) + text("pieChartText"));
        sector.hand->setPosition(sector.label->getSize().centre());
    }
}
