#pragma once

#include "Core/MatchState.h"
#include "Match/TurnScreen.h"

// The screen after each round of a match. It tells how the match stands, or how it has ended, and offers what
// the stage allows: a replay, the next round, sharing, a new challenge, and always the way back to the lobby.
class MatchProgressionScreen : public TurnScreen {
public:
    static std::unique_ptr<MatchProgressionScreen> createScene(const MatchStanding& standing);
    explicit MatchProgressionScreen(const MatchStanding& standing);

    void onEntered() override;

private:
    void refill() override;
    void initButtonsAndLabels();
    void initOppLabel();
    void initBottomButtons();
    void initWinLoseLayer();

    void pressedReplayRound();
    void pressedPlayNextRound() { goToGameScreen(0); }
    void shareResult();
    bool requestStart() override;

    int bet;
    backend::RoundResults roundResults;
};
