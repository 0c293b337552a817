#pragma once

#include "scene/Scene.h"
#include "scene/Sprite.h"

// Drubbie's corner of the home screen. While nobody touches the screen his head peeks in at a round window
// and fidgets. After ten seconds the window opens wide, pushing the buttons down, and he performs an act.
class Mascot : public engine::Layer {
public:
    // The buttons must live as long as the mascot.
    explicit Mascot(engine::Node& buttonsLayer);
    ~Mascot() override;

    // Neither does anything to an act, which starts the timer itself when it is over.
    void startIdleTimer();
    void stopIdleTimer();
    // The player has touched the screen: the count starts again and an open window closes.
    void disturb();

private:
    enum class State { Idle, Opening, Performing, Closing };
    enum class Act { Moonwalk, PlayTheApe };
    using Frames = std::vector<engine::SpriteFrame>;

    void cachingAnimations();
    void addWindow(const engine::Rect& stageArea);
    // Their sheets are the largest pictures in the game.
    void putActsAway();
    void resetIdleTime();
    void updateIdleTime(float seconds);
    void showUnicornAppearance();
    void chooseLittleAnimation();
    void showLittleAnimation();
    void disappearUnicornHead();
    void prepareAct();
    void openUnicornWindow();
    void showLargeAnimation(Act act);
    void moonwalk();
    void animatePlayTheApeSequence();
    void closeAnimatedUnicorn();
    void disappearUnicorn();

    engine::Node& buttonsLayer;
    engine::Sprite* mascotHead = nullptr;
    engine::Sprite* mascotWalker = nullptr;
    engine::Sprite* windowFrame = nullptr;

    std::vector<Frames> littleAnimations;
    Frames moonwalkFrames;
    Frames moveFrames;
    Frames toStandFrames;
    Frames knockFrames;
    Frames apeFrames;
    const Frames* nextLittleAnimation = nullptr;

    State state = State::Idle;
    bool mascotHeadShown = false;
    float idleTime = 0;
    float nextSmallAnimation = 5;
};
