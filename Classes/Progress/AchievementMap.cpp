/*
 * Draws the map and its stations on a sheet that is laid out for one of three window heights and
 * then shrunk to the real one. Station buttons and flags are rebuilt from the stored achievements
 * whenever updateStations runs. A press hides the buttons, zooms in on the station and tells the
 * owner, who has to call zoomOut to bring the buttons back.
 */
#include "Progress/AchievementMap.h"

#include "Core/Singleton.h"
#include "Progress/MetroLine.h"
#include "Widgets/Layout.h"
#include "services/Log.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr Vec2 pictureCentre{0.5f, 0.42f};
constexpr float zoomSeconds = 0.2f;
constexpr float zoomFactor = 5;

// How the picture and its stations are fitted to a class of windows.
struct Fit {
    float windowHeight; // The one at which the lines run through the stations.
    float scale;
    Vec2 stationShift; // In fractions of the scaled picture.
};

Fit getFit() {
    switch (Singleton::getInstance().device) {
    case devices::Tablet: return {2048, 0.8f, {0.31f, 0.043f}};
    case devices::Phone3x5: return {1987, 0.8f, {0.14f, 0.03f}};
    case devices::TallPhone: break;
    }
    return {2208, 1, {0, -0.04f}};
}

// Takes the unscaled picture size. Scaled sizes and shifts are cut to whole units: a width of 1001
// at 0.8 counts as 800.
Vec2 placeOnSheet(Vec2 fractions, Size picture) {
    const Fit fit = getFit();
    const Size scaled{std::trunc(picture.width * fit.scale), std::trunc(picture.height * fit.scale)};
    const Vec2 shift = scaled.at(fit.stationShift.x, fit.stationShift.y);
    return scaled.at(fractions.x, fractions.y) + Vec2{std::trunc(shift.x), std::trunc(shift.y)};
}

// Station numbers start at 1, the stops at index 0.
const MetroLine::Stop& stopOf(Station station) {
    return MetroLine::of(station.line).stops[station.number - 1];
}

} // namespace

AchievementMap::AchievementMap(std::function<void(Station)> onStationPressed)
    : onStationPressed(std::move(onStationPressed)) {
    // Picture and stations move as one, so they stay together in a window of any other height.
    const Fit fit = getFit();
    sheet = addNode<Node>(*this, {window(pictureCentre.x, pictureCentre.y), pictureCentre},
                          Size{windowWidth(), fit.windowHeight});
    // The sheet only ever shrinks: a window 1104 high against 2208 gives 0.5, a taller one leaves
    // it at 1.
    sheet->setScale(std::min(windowHeight() / fit.windowHeight, 1.0f));
    Sprite* lines = addPicture(*sheet, "lines.png", sheet->getSize().at(pictureCentre.x, pictureCentre.y));
    lines->setScale(fit.scale);
    pictureSize = lines->getSize();
    // Flags have a layer of their own, so they stay visible while a zoom hides the station
    // buttons.
    flagLayer = sheet->add<Node>();
    stationLayer = sheet->add<Menu>();
    updateStations();
}

void AchievementMap::updateStations() {
    flagLayer->removeAllChildren();
    stationLayer->removeAllChildren();
    for (const Station station : allStations()) {
        addStation(station);
    }
}

void AchievementMap::addStation(Station station) {
    const Achievements& achievements = Singleton::getInstance().achievements;
    const MetroLine& line = MetroLine::of(station.line);
    const Vec2 position = placeOnSheet(stopOf(station).position, pictureSize);
    Button* button =
        addButton(*stationLayer, line.buttonPicture, position, [this, station] { pressedStation(station); });
    if (achievements.isRewardWaiting(station)) {
        addPicture(*button, "achievementBadge.png", button->getSize().centre());
        logDebug("BADGE VISIBLE: {} line, station {}", line.logName, station.number);
    }
    if (achievements.isComplete(station)) {
        addPicture(*flagLayer, "pointFlag.png", {position, anchor::bottomLeft})->setScale(0.3f);
    }
}

// Further presses are ignored until the zoom has run its time, so the owner is not told of a
// second station meanwhile.
void AchievementMap::pressedStation(Station station) {
    if (zoomingIn) {
        return;
    }
    zoomingIn = true;
    playClick();
    stationLayer->setVisible(false);
    zoom(stopOf(station).zoomAnchor, zoomFactor);
    runAction(sequence(delay(zoomSeconds), call([this] { zoomingIn = false; })));
    onStationPressed(station);
}

void AchievementMap::zoomOut() {
    stationLayer->setVisible(true);
    zoom(anchor::centre, 1);
}

// Scaling goes about the anchor, so moving the anchor chooses the spot that is zoomed towards.
void AchievementMap::zoom(Vec2 fixedPoint, float factor) {
    setAnchor(fixedPoint);
    runAction(scaleTo(zoomSeconds, factor));
}
