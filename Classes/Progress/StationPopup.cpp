/*
 * Builds the window for one station from the player's achievements: its line and name, the goal,
 * the reward, and the progress as flags and a bar. The state is read once, during construction, so
 * an open window does not follow later changes.
 */
#include "Progress/StationPopup.h"

#include "Core/LanguageManager.h"
#include "Core/Singleton.h"
#include "Progress/MetroLine.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// Joins the prefix, the line's textNumber and the station's number: station 2 of the commuter
// line, whose textNumber is 3, has its name under asStationName32.
std::string stationKey(std::string_view prefix, Station station) {
    return fmt::format("{}{}{}", prefix, MetroLine::of(station.line).textNumber, station.number);
}

std::string describeGoal(Station station) {
    const Achievements& achievements = Singleton::getInstance().achievements;
    if (achievements.isComplete(station)) {
        return text("asCompleteDescr");
    }
    const std::string key = stationKey("asStationDescr", station);
    // The texts of this line are used as they stand; those of the other lines have the condition
    // put into them.
    if (station.line == AchievementLines::Explorer) {
        return text(key);
    }
    return textAround(key, achievements.getAchievementsCondition(station));
}

} // namespace

StationPopup::StationPopup(Station station, Callback onCollect, Callback onClose)
    : PopupWindow(MetroLine::of(station.line).popupPicture, std::move(onClose)) {
    const Achievements& achievements = Singleton::getInstance().achievements;
    addTexts(station);
    if (!achievements.isComplete(station)) {
        addReward(achievements.getAchieveStones(station));
    }
    addProgress(achievements.getAchievementStage(station), station.getStageCount());
    // Depends on the waiting reward and not on completion, so the button can appear beside a goal
    // that is still open.
    if (achievements.isRewardWaiting(station)) {
        addTextButton(*this, text("asCollect"), {Font::Bold, 60, palette::cream}, at(0.5f, 0.15f),
                      std::move(onCollect));
    }
}

void StationPopup::addTexts(Station station) {
    const float left = isTablet() ? 0.15f * 1.35f : 0.15f;
    constexpr Lettering lettering{Font::Regular, 45, palette::cream};
    addLabel(*this, text(MetroLine::of(station.line).nameKey), lettering,
             {across(left, 0.87f), anchor::left});
    addPicture(*this, "divider.png", at(0.5f, 0.8f));
    const Label* name = addLabel(*this, text(stationKey("asStationName", station)), lettering,
                                 {across(left, 0.7f), anchor::left});
    // A second line grows downwards, away from the name.
    addLabel(*this, describeGoal(station), lettering,
             {across(left, 0.6f) + name->getSize().at(0, 0.5f), anchor::topLeft});
}

// The count is anchored at its right end, so a longer number grows away from the picture.
void StationPopup::addReward(int stones) {
    addLabel(*this, fmt::format("{} x ", stones), {Font::Regular, 50, palette::cream},
             {across(0.5f, 0.45f), anchor::right});
    addPicture(*this, "stones_btn.png", across(0.55f, 0.45f))->setScale(0.25f);
}

// stageCount is a divisor and must not be zero. At stage 2 of 3, two flags are opaque, the third
// is dimmed and the bar is filled to about 67 percent.
void StationPopup::addProgress(int stage, int stageCount) {
    for (int flag = 0; flag < stageCount; ++flag) {
        const Vec2 step = getPopupRect().size().at(0.08f * static_cast<float>(flag), 0);
        addPicture(*this, "flag.png", across(0.55f, 0.87f) + step)->setOpacity(flag < stage ? 255 : 125);
    }
    addNode<ProgressBar>(*this, at(0.5f, 0.3f), "progressBarFill.png")
        ->setPercentage(100 * static_cast<float>(stage) / static_cast<float>(stageCount));
    const Sprite* bar = addPicture(*this, "progressBar.png", at(0.5f, 0.3f));
    addLabel(*this, fmt::format("{}/{}", stage, stageCount), {Font::Regular, 30, palette::cream},
             bar->getPosition() - bar->getSize().at(0.55f, 0));
}
