/*
 * Holds the fixed look of the achievement map's lines in one constant table and hands out
 * references to its rows, which stay valid for the whole run. Stop positions may pass 1, as 1.052
 * does, which puts a station slightly beyond the picture's edge.
 */
#include "Progress/MetroLine.h"

namespace {

// In the order of AchievementLines.
constexpr std::array lines{
    MetroLine{.textNumber = 3,
              .nameKey = "asCommuterLine",
              .logName = "commuter",
              .buttonPicture = "o_btn.png",
              .popupPicture = "o_win.png",
              .stops = {{{{0.184f, 0.999f}, {0.11f, 0.92f}},
                         {{0.512f, 0.654f}, {0.44f, 0.55f}},
                         {{0.512f, 0.315f}, {0.44f, 0.1f}}}}},
    MetroLine{.textNumber = 1,
              .nameKey = "asSchoolLine",
              .logName = "scoolTrip",
              .buttonPicture = "p_btn.png",
              .popupPicture = "p_win.png",
              .stops = {{{{0.695f, 1.052f}, {0.6f, 0.95f}},
                         {{0.43f, 0.812f}, {0.35f, 0.7f}},
                         {{0.75f, 0.091f}, {0.68f, 0}}}}},
    MetroLine{.textNumber = 2,
              .nameKey = "asTouristLine",
              .logName = "tourist",
              .buttonPicture = "c_btn.png",
              .popupPicture = "c_win.png",
              .stops = {{{{0.955f, 0.937f}, {0.89f, 0.84f}},
                         {{0.697f, 0.632f}, {0.62f, 0.5f}},
                         {{0.548f, 0.155f}, {0.47f, 0.02f}}}}},
    MetroLine{.textNumber = 4,
              .nameKey = "asExplorerLine",
              .logName = "explorer",
              .buttonPicture = "ch_btn.png",
              .popupPicture = "ch_win.png",
              .stops = {{{{0.952f, 0.569f}, {0.88f, 0.45f}},
                         {{0.606f, 0.442f}, {0.53f, 0.3f}},
                         {{0.1f, 0.233f}, {0.03f, 0.1f}}}}},
};

} // namespace

// The enum value is the index and is not checked, so each value needs its row, in the same order.
// The index is not textNumber: index 0 gives the row whose textNumber is 3.
const MetroLine& MetroLine::of(AchievementLines line) {
    return lines[static_cast<std::size_t>(line)];
}
