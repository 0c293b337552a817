/*
 * Plays touches, wheel turns and keys through the driver and checks which controls and listeners
 * answer, and in what order. Buttons and listeners append their names to one shared list, noted,
 * so a test reads the whole history of its input from it. Lists, sliders and text fields are
 * checked by their own state as well.
 */
#include "controls/Button.h"
#include "controls/ScrollView.h"
#include "controls/Slider.h"
#include "controls/TextField.h"
#include "engine/StageFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace engine {
namespace {

constexpr Vec2 middle{200, 300};
constexpr Vec2 corner{10, 10};

// Zero while the top of the content meets the top of the view, and growing as the content moves
// up. Twenty rows are 2000 units high, so a view of 400 can reach 1600.
float scrolled(const ScrollView& view) {
    return view.getContent().getBoundingBox().top() - view.getSize().height;
}

class InputTest : public StageFixture {
protected:
    Button* addButton(Node& parent, const std::string& name, int z = 0) {
        auto* button = parent.addAt<Button>(z, Size{100, 100}, note(name));
        button->setPosition(middle);
        return button;
    }

    void listen(Node& node, TouchListener::Kind kind, const std::string& name) {
        // The name is captured by value because the listener outlives this call.
        node.addTouchListener({.kind = kind, .ended = [this, name](Vec2) { noted.push_back(name); }});
    }

    // Twenty rows of 100 units in a view of 400.
    ListView* addList() {
        auto* list = scene->add<ListView>(Size{400, 400});
        for (int i = 0; i < 20; ++i) {
            list->addRow<Button>(Size{300, 100}, note(std::to_string(i)));
        }
        return list;
    }
};

TEST_F(InputTest, TheTopmostControlKeepsTheTouchFromAllButOneByOneListenersAboveIt) {
    listen(*scene->addAt<Node>(9), TouchListener::Kind::AllAtOnce, "all at once");
    listen(*scene->addAt<Node>(5), TouchListener::Kind::OneByOne, "above");
    listen(*scene, TouchListener::Kind::OneByOne, "below");
    // The child is centred on its parent but at z order -1, so the parent covers it and takes the
    // touch.
    addButton(*addButton(*scene, "top", 2), "behind its parent", -1)->setPosition({50, 50});
    addButton(*scene, "lower", 1);
    driver.tapAt(middle);
    driver.tapAt(corner);
    // The first tap gives "above" and "top", and the button keeps it from the rest, even from the
    // listener at z order 9. No control lies at the corner, so the second tap reaches all three,
    // those of kind OneByOne first.
    EXPECT_THAT(noted, ElementsAre("above", "top", "above", "below", "all at once"));
}

TEST_F(InputTest, AControlThatCannotBeUsedLetsTheTouchThrough) {
    const std::vector<std::function<void(Menu&, Button&)>> ways{
        [](Menu&, Button& button) { button.setEnabled(false); },
        [](Menu& menu, Button&) { menu.setEnabled(false); },
        [](Menu& menu, Button&) { menu.setVisible(false); },
        [](Menu& menu, Button&) { menu.setScale(0, 1); },
        [](Menu& menu, Button&) { menu.setTouchesPaused(true); },
        [](Menu& menu, Button&) {
            // The button's centre at (200, 300) now lies outside the clipped area of its menu.
            menu.setSize({50, 50});
            menu.setClipChildren(true);
        }};
    addButton(*scene, "below");
    for (const auto& putOutOfUse : ways) {
        auto* menu = scene->add<Menu>();
        putOutOfUse(*menu, *addButton(*menu, "unusable"));
        driver.tapAt(middle);
    }
    EXPECT_EQ(noted, std::vector<std::string>(ways.size(), "below"));
}

TEST_F(InputTest, AButtonFiresOnlyWhenReleasedOnItWhileItIsStillUsable) {
    Button* button = addButton(*scene, "tap");
    driver.drag(middle, corner);
    driver.drag(corner, middle);
    driver.press(middle);
    // The popup covers the button before the release, so the button no longer counts as hit. The
    // popup did not see the press, so it does not fire either.
    Button* popup = addButton(*scene, "popup", 1);
    driver.release();
    popup->removeFromParent();
    EXPECT_THAT(noted, IsEmpty());

    driver.press(middle);
    driver.moveTo(corner);
    driver.moveTo(middle);
    driver.release();
    EXPECT_THAT(noted, ElementsAre("tap"));

    driver.press(middle);
    button->removeFromParent();
    driver.moveTo(corner);
    driver.release();
    EXPECT_THAT(noted, ElementsAre("tap"));
}

TEST_F(InputTest, AListenerSeesTheEndOfEveryTouchThatItSawBegin) {
    listen(*scene, TouchListener::Kind::AllAtOnce, "ended");
    driver.press(middle);
    scene->setTouchesPaused(true);
    driver.release();
    driver.tapAt(middle);
    EXPECT_THAT(noted, ElementsAre("ended"));

    // The window may never report that the finger has lifted.
    scene->setTouchesPaused(false);
    driver.press(middle);
    // A new press ends the touch that was never released, so two more ends join the first: 1 + 2 =
    // 3.
    driver.tapAt(middle);
    EXPECT_EQ(noted.size(), 3);
}

TEST_F(InputTest, MinimisingEndsTheTouchAndPressesNothing) {
    struct : Application {
        void launch() override {}
    } application;
    driver.getEngine().launch(application);
    addButton(*scene, "tap");
    // Added after the button, this node lies above it. Below it, the listener would not see a
    // touch that the button keeps.
    listen(*scene->add<Node>(), TouchListener::Kind::OneByOne, "ended");
    driver.press(middle);
    driver.minimise();
    EXPECT_THAT(noted, ElementsAre("ended"));
    driver.restore();
    driver.release();
    EXPECT_THAT(noted, ElementsAre("ended"));
}

TEST_F(InputTest, DraggingAListByARowScrollsCoastsAndPressesNothing) {
    ListView* list = addList();
    driver.tapAt({200, 250});
    // The view ends at y = 400, so this tap misses the list, while y = 250 lies in the second row
    // from the top, "1".
    driver.tapAt({200, 450});
    driver.drag({200, 50}, {200, 250}, 0.2f);
    EXPECT_THAT(noted, ElementsAre("1"));
    driver.wait(3);
    EXPECT_GT(scrolled(*list), 400);

    driver.turnWheel(middle, 100);
    // The wheel stops at the end, 1600, so this leads back to 1520, where row 15 is partly visible
    // at the top and row 19 is the last.
    list->scrollBy(-80);
    EXPECT_EQ(list->getTopmostItemInCurrentView(), 15);
    EXPECT_EQ(list->getBottommostItemInCurrentView(), 19);
    driver.turnWheel(middle, -100);
    EXPECT_EQ(scrolled(*list), 0);
}

TEST_F(InputTest, AListStaysWhereAFingerThatHasComeToRestLeavesIt) {
    ListView* list = addList();
    driver.press({200, 50});
    driver.moveTo({200, 250});
    driver.wait(0.5f);
    driver.release();
    driver.wait(1);
    EXPECT_EQ(scrolled(*list), 200);
}

TEST_F(InputTest, ASliderReportsEachChangeAndStopsAtItsEnds) {
    std::vector<int> reported;
    scene
        ->add<Slider>(writePicture("bar.png", {200, 4, red}), writePicture("thumb.png", {40, 40, blue}), 35,
                      [&](int percent) { reported.push_back(percent); })
        ->setPosition(middle);
    // At 35 percent the thumb is at 100 + 0.35 * 200 = 170, so the press changes nothing. Then
    // (220 - 100) / 200 gives 60, whatever the height. Both later points lie beyond the bar's end
    // at 300, so 100 is reported only once.
    driver.press({170, 315});
    driver.moveTo({220, 100});
    driver.moveTo({390, 100});
    driver.moveTo({399, 100});
    EXPECT_THAT(reported, ElementsAre(60, 100));
}

TEST_F(InputTest, ATextFieldCountsLettersNotBytesAndTypesOnlyWhileItHasTheKeyboard) {
    auto* field = scene->add<TextField>(Size{300, 60}, lettering, 4);
    field->setPosition(middle);
    field->setPlaceholder("Search", red);
    field->setOnEditingEnded([&](const std::string& text) { noted.push_back(text); });
    driver.type("lost");
    EXPECT_TRUE(driver.shows("Search"));
    driver.tapAt(middle);
    driver.type("ж\n\xffуки");
    // The line break is dropped and the stray byte becomes U+FFFD, which counts as one letter. The
    // fourth letter fills the limit, so the last one typed is refused.
    EXPECT_EQ(field->getText(), "ж\uFFFDук");
    driver.tapAt(middle);
    driver.pressKey(EditKey::Backspace);
    driver.pressKey(EditKey::Return);
    driver.type("x");
    EXPECT_THAT(driver.texts(), ElementsAre("ж\uFFFDу"));
    EXPECT_EQ(noted, driver.texts());
}

} // namespace
} // namespace engine
