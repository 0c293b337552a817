/*
 * Pins down how actions, schedules and scene changes share the engine's time. Tests attach actions
 * to nodes, advance the clock by one large update or by waiting, and compare positions or noted
 * names with what the timings predict. Within a single update, the due times decide the result and
 * not the length of the frame.
 */
#include "engine/StageFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace engine {
namespace {

using TimeTest = StageFixture;

TEST_F(TimeTest, CallbacksOfOneFrameRunInTheOrderOfTheirDueTimes) {
    Node* mover = scene->add<Node>();
    mover->runAction(sequence(moveBy(0.1f, {100, 0}), call(note("arrived"))));
    // At 0.03 s the mover has done three tenths of its 100 units, although the frame lasts 0.2 s.
    // The nested delay counts from that moment, so it falls due at 0.08, between 0.06 and 0.1.
    scene->runAction(sequence(delay(0.03f), call([&] {
                                  EXPECT_THAT(mover->getPosition(), IsAt(Vec2{30, 0}));
                                  scene->runAction(sequence(delay(0.05f), call(note("started meanwhile"))));
                              })));
    scene->add<Node>()->runAction(sequence(delay(0.06f), call(note("early"))));
    driver.getEngine().update(0.2f);
    EXPECT_THAT(noted, ElementsAre("early", "started meanwhile", "arrived"));
}

TEST_F(TimeTest, LeftOverTimeGoesIntoTheNextStepAndTheNextRound) {
    Node* once = scene->add<Node>();
    once->runAction(sequence(moveTo(1, {10, 0}), call([once] {
                                 once->setPosition({20, 0});
                             }),
                             moveTo(1, {20, 40})));
    Node* always = scene->add<Node>();
    always->runAction(repeatForever(sequence(moveBy(0.5f, {10, 0}), call(note("round")))));
    // The first move takes 1 s, which leaves 0.25 s for the second: a quarter of 40 is 10,
    // starting from the x of 20 that the callback set. The other node does two and a half rounds
    // of 10, hence 25 and two notes.
    driver.getEngine().update(1.25f);
    EXPECT_THAT(once->getPosition(), IsAt(Vec2{20, 10}));
    EXPECT_THAT(always->getPosition(), IsAt(Vec2{25, 0}));
    EXPECT_EQ(noted.size(), 2);
}

TEST_F(TimeTest, OverlappingRelativeMovesAddUpWhateverTheirEasing) {
    Node* node = scene->add<Node>();
    node->runAction(together(easeBounceOut(moveBy(1, {100, 0})), easeIn(moveBy(0.5f, {0, 30}), 1.4f)));
    node->runAction(sequence(delay(0.2f), easeBackOut(moveBy(0.5f, {5, 5}))));
    // The longest action ends at 1 s, so the sums are complete: 100 + 5 across and 30 + 5 up.
    driver.wait(1.1f);
    EXPECT_THAT(node->getPosition(), IsAt(Vec2{105, 35}));
}

TEST_F(TimeTest, EasingsFollowTheirCurves) {
    const Action move = moveTo(1, {1000, 0});
    // At half time, easing in by 2 gives 0.5 squared, or 0.25, and easing out gives the square
    // root of 0.5. The back curves leave the range between start and end.
    const std::vector<std::pair<Action, float>> halfWay{{easeIn(move, 2), 250},
                                                        {easeOut(move, 2), 707.1f},
                                                        {easeBackIn(move), -87.7f},
                                                        {easeBackOut(move), 1087.7f},
                                                        {easeBounceOut(move), 765.6f}};
    for (const auto& [action, expected] : halfWay) {
        Node* node = scene->add<Node>();
        node->runAction(action);
        driver.wait(0.5f);
        EXPECT_NEAR(node->getPosition().x, expected, 0.1);
    }
}

TEST_F(TimeTest, NothingRunsOffStageOrWhilePaused) {
    auto waiting = std::make_unique<Scene>();
    waiting->runAction(call(note("off stage")));
    Node* paused = scene->add<Node>();
    paused->runAction(call(note("action")));
    paused->schedule("tick", [&](float) { noted.push_back("schedule"); });
    paused->add<Node>()->runAction(call(note("child")));
    paused->setPaused(true);
    driver.wait(1);
    paused->setPaused(false);
    driver.step();
    // Pausing holds back the child as well. After resuming, the child's action comes first and the
    // node's own schedule last.
    EXPECT_THAT(noted, ElementsAre("child", "action", "schedule"));
}

TEST_F(TimeTest, SchedulingAgainKeepsTheTimerButStartsAfreshAfterUnscheduling) {
    int ticks = 0;
    const auto start = [&] {
        scene->schedule(
            "tick", [&](float) { ++ticks; }, 0.5f);
    };
    start();
    driver.wait(0.4f);
    // The timer keeps its 0.4 s and ticks at 0.5, within the next wait. Unscheduling must drop the
    // 0.1 s left over, or the last 0.45 s would add up to 0.55 and tick again.
    start();
    driver.wait(0.2f);
    EXPECT_EQ(ticks, 1);
    scene->unschedule("tick");
    start();
    driver.wait(0.45f);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimeTest, ACallbackMayRemoveItsOwnNodeAndNothingOfItRunsAfterwards) {
    Handle<Node> popup = scene->add<Node>();
    Handle<Node> inner = popup->add<Node>();
    inner->schedule("tick", [&](float) { noted.push_back("schedule"); });
    // The captured string is read after the removal, so the closure has to outlive the node that
    // was running it.
    inner->runAction(sequence(call([&, name = std::string(100, 'x')] {
                                  popup.remove();
                                  EXPECT_EQ(name.size(), 100);
                              }),
                              call(note("action"))));
    driver.wait(0.1f);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(inner);
    EXPECT_THAT(noted, IsEmpty());
}

struct EnteringScene : Scene {
    explicit EnteringScene(std::function<void()> entered) : entered(std::move(entered)) {}
    void onEntered() override {
        EXPECT_EQ(stage().getRunningScene(), this);
        entered();
    }
    std::function<void()> entered;
};

TEST_F(TimeTest, TheLastReplacementWinsAtTheNextFrame) {
    show<EnteringScene>(note("first"));
    show<EnteringScene>(note("second"));
    // Until the next frame the old scene keeps running, and the first replacement is never
    // entered.
    EXPECT_EQ(stage().getRunningScene(), scene);
    driver.step();
    EXPECT_THAT(noted, ElementsAre("second"));
}

TEST_F(TimeTest, DuringASlideNoSceneRunsAndTouchesAreOffButActionsGoOn) {
    const std::vector<std::pair<Side, Vec2>> sides{
        {Side::Right, {1, 0}}, {Side::Left, {-1, 0}}, {Side::Top, {0, 1}}, {Side::Bottom, {0, -1}}};
    for (const auto& [side, direction] : sides) {
        noted.clear();
        auto next = std::make_unique<EnteringScene>(note("entered"));
        Scene* incoming = next.get();
        incoming->runAction(sequence(delay(0.1f), call(note("action"))));
        incoming->addTouchListener({.began = [&](Vec2) { noted.push_back("touch"); }});
        stage().replaceScene(std::move(next), 0.6f, side);
        driver.wait(0.3f);
        driver.tapAt({200, 300});
        EXPECT_EQ(stage().getRunningScene(), nullptr);
        // Dividing by the length leaves the direction, which shows the side that the scene comes
        // in from halfway through the slide.
        EXPECT_THAT(incoming->getPosition() * (1 / incoming->getPosition().length()), IsAt(direction));
        driver.wait(0.3f);
        EXPECT_THAT(noted, ElementsAre("action", "entered"));
        EXPECT_THAT(incoming->getPosition(), IsAt(Vec2{}));
    }
}

} // namespace
} // namespace engine
