/*
 * Gives each test a running engine with one empty scene. The stage owns the scenes while tests
 * keep raw pointers to them. A replacement takes effect at the next frame, so the constructor
 * steps once before the test body starts. Callbacks made here append to one shared list, which
 * lets tests compare the order in which things ran.
 */
#pragma once

#include "scene/Shape.h"
#include "support/Driver.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};
constexpr Color white{255, 255, 255};
constexpr Color clear{0, 0, 0, 0};

MATCHER_P(IsAt, point, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return (arg - point).length() < 0.01f;
}

// An engine with an empty scene of 400 x 600 design units in a window of half that, and assets of its own.
class StageFixture : public testing::Test {
protected:
    explicit StageFixture(const std::string& videoDriver = "dummy")
        : driver({.dataFolder = folder.path / "data",
                  .frame = {200, 300},
                  .videoDriver = videoDriver,
                  .assets = folder.path}) {
        std::filesystem::create_symlink(support::assetFolder() / "fonts", folder.path / "fonts");
        driver.getEngine().setDesignWidth(400);
        scene = show<Scene>();
        driver.step();
    }

    template <typename T, typename... Args>
    T* show(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, because the unique_ptr is empty afterwards.
        T* shown = made.get();
        stage().replaceScene(std::move(made));
        return shown;
    }

    std::string writePicture(const std::string& name, const Image& image) {
        EXPECT_TRUE(savePng(image, folder.path / name));
        return name;
    }

    // A call-back that notes its name.
    std::function<void()> note(const std::string& name) {
        return [this, name] { noted.push_back(name); };
    }

    const TextStyle lettering{"fonts/Roboto-Regular.ttf", 40, blue};
    // Must stay declared before the driver, whose initialiser reads its path. It is also destroyed
    // after the driver.
    support::TemporaryFolder folder;
    support::Driver driver;
    Scene* scene = nullptr;
    std::vector<std::string> noted;
};

} // namespace engine
