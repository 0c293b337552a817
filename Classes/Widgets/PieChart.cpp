/*
 * Gives each positive count a fixed sector once, then lets one tween sweep an angle from 0 to 360
 * that decides what is on show. Each step clears the pie and draws it again up to that angle, and
 * the labels take their visibility and number from the same angle. The sectors must therefore be
 * complete before the first drawUpTo().
 */
#include "Widgets/PieChart.h"

#include "Core/LanguageManager.h"
#include "Wire/Names.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr float fullCircle = 360;
constexpr float secondsPerDegree = 0.001f;
constexpr float rimWidth = 6;
// The number stands on the hand's wrist, where it hides no finger.
constexpr float handRise = 34;
constexpr std::array colors{palette::cherry, palette::aqua, palette::purple, palette::orange};

// A label grows away from the pie, on whichever side it stands.
Place placeDiagramLabel(float degrees, float radius) {
    const Vec2 direction = polar(radius, degrees);
    const Vec2 anchorPoint = degrees > 300 || degrees <= 60 ? anchor::left
                             : degrees <= 120               ? anchor::bottom
                             : degrees <= 240               ? anchor::right
                                                            : anchor::top;
    // Below the centre the label moves further down, to make room for the hand that rises above
    // its number. With a radius of 100, a label at 90 degrees stands 108 above the centre, and one
    // at 270 degrees 108 + 51 = 159 below it.
    const float roomForHand = 1.5f * handRise * std::min(0.0f, direction.y / radius);
    return {{1.25f * direction.x, 1.08f * direction.y + roomForHand}, anchorPoint};
}

} // namespace

PieChart::PieChart(float radius, const backend::CountsByLength& counts) : radius(radius), pie(add<Shape>()) {
    setCascadeOpacity(true);
    double sum = 0;
    for (const int count : counts) {
        sum += std::max(count, 0);
    }
    double counted = 0;
    // Called only for a positive count, so the sum it divides by is above 0. Counts of 2, 0, 1 and
    // 1 give sectors that end at 180, 270 and 360 degrees.
    const auto degreesSoFar = [&] { return static_cast<float>(fullCircle * counted / sum); };
    for (int letters = backend::minLetters; const int count : counts) {
        if (count > 0) {
            const float from = degreesSoFar();
            counted += count;
            addSector(letters, count, from, degreesSoFar());
        }
        // Advances past an empty count too, so that colours and hand pictures stay with their word
        // length.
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
    sectors.push_back({count, from, to, color, label, hand, label->addAt<Shape>(-1)});
}

void PieChart::drawUpTo(float degrees) {
    pie->clear();
    // Without the rim, a sector would vanish on a panel of its own colour.
    if (degrees > 0 && !sectors.empty()) {
        pie->addSector({}, radius + rimWidth, 0, degrees, palette::cream);
    }
    for (const Sector& sector : sectors) {
        sector.label->setVisible(degrees >= sector.from);
        if (degrees > sector.from) {
            pie->addSector({}, radius, sector.from, std::min(degrees, sector.to), sector.color);
        }
        // The ends are tested first, so the full count is exact and a sector of no width causes no
        // division by 0. Half-way through its sector, a count of 5 shows 2.
        const double share = degrees >= sector.to     ? 1
                             : degrees <= sector.from ? 0
                                                      : (degrees - sector.from) / (sector.to - sector.from);
        sector.showNumber(static_cast<int>(share * sector.count));
    }
}

void PieChart::Sector::showNumber(int number) const {
    label->setText(std::to_string(number) + text("pieChartText"));
    const Size size = label->getSize();
    hand->setPosition(size.centre() + Vec2{0, handRise});
    plate->clear();
    plate->addLine(size.at(0.1f, 0.5f), size.at(0.9f, 0.5f), size.height + rimWidth, palette::cream);
    plate->addLine(size.at(0.1f, 0.5f), size.at(0.9f, 0.5f), size.height, palette::purple);
}
