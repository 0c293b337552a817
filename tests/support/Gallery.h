#pragma once

#include "support/GameDriver.h"

#include <gtest/gtest.h>

namespace support {

struct GalleryCase {
    std::string deviceClass;
    engine::Size frame;
    std::string language;
};

// Every device class with every text language.
std::vector<GalleryCase> galleryCases();
std::string galleryCaseName(const testing::TestParamInfo<GalleryCase>& info);

// A walk through screens that checks the layout at each stop. An area derives its own suite from this, writes
// TEST_P cases, and names the suite in INSTANTIATE_GALLERY. With DRUBO7_SCREENSHOTS=folder the stops are
// saved as <folder>/<device class>-<language>/<name>.png.
class GalleryTest : public testing::TestWithParam<GalleryCase> {
protected:
    // The case sets the frame and the language.
    explicit GalleryTest(GameSettings settings = {});

    // Makes no frame pass, so the caller decides at which point of an animation it looks.
    void shoot(const std::string& name);

    GameDriver game;
};

} // namespace support

#define INSTANTIATE_GALLERY(Suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(Gallery, Suite, testing::ValuesIn(support::galleryCases()),                     \
                             support::galleryCaseName)
