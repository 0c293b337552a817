/*
 * Runs layout checks over a grid of device shapes and languages. The case is merged into the
 * settings before the game is constructed, so the driver is built with that frame and language.
 * Each stop demands a scene at rest, then reports label faults, and draws last.
 */
#include "support/Gallery.h"

#include "support/LayoutCheck.h"

#include <fmt/core.h>

namespace support {
namespace {

GameSettings withCase(GameSettings settings, const GalleryCase& chosen) {
    settings.frame = chosen.frame;
    settings.language = chosen.language;
    return settings;
}

} // namespace

std::vector<GalleryCase> galleryCases() {
    std::vector<GalleryCase> cases;
    for (const char* language : {"en", "fr", "it", "ru"}) {
        cases.push_back({"tall", {540, 960}, language});
        cases.push_back({"wide", {600, 960}, language});
        cases.push_back({"tablet", {768, 1024}, language});
    }
    return cases;
}

std::string galleryCaseName(const testing::TestParamInfo<GalleryCase>& info) {
    return info.param.deviceClass + "_" + info.param.language;
}

// GetParam() can be read this early because GoogleTest sets the parameter before it constructs the
// fixture.
GalleryTest::GalleryTest(GameSettings settings) : game(withCase(std::move(settings), GetParam())) {}

void GalleryTest::shoot(const std::string& name) {
    const GalleryCase& shown = GetParam();
    // A failed ASSERT returns from here, so a sliding scene is neither checked nor drawn.
    ASSERT_TRUE(game.running<engine::Scene>()) << name << ": the scene is still sliding";
    // These failures are not fatal, so one stop lists all its faults and still saves its picture.
    for (const std::string& fault : findMisplacedLabels(game)) {
        ADD_FAILURE() << name << ": " << fault;
    }
    if (const char* folder = std::getenv("DRUBO7_SCREENSHOTS")) {
        game.saveScreenshot(fmt::format("{}/{}-{}/{}.png", folder, shown.deviceClass, shown.language, name));
    } else if (shown.language == "en") {
        // Drawing is slow, and the other languages show the same pictures.
        game.capture();
    }
}

} // namespace support
