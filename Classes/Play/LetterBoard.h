#pragma once

#include "Wire/PlayTimes.h"
#include "scene/Label.h"
#include "scene/Scene.h"

// Shows the letters of a word, on their circle or in the row of slots, and plays their animations. It decides
// nothing: LetterRow says where a letter belongs, and a letter always ends up where it was sent last.
class LetterBoard : public engine::Layer {
public:
    // Between the letters of a staggered animation, in seconds.
    static constexpr float letterStep = backend::playTimes::letterStep;
    // A letter changes its place half-way through its hop, while it is invisible.
    static constexpr float hopSeconds = backend::playTimes::hopSeconds;

    // Replaces what it showed. The letters pop in one by one, on random spots.
    void layOut(const std::vector<std::string>& texts);
    // The letters that a finger at this point touches, in their order. Neighbours overlap a little.
    std::vector<int> lettersAt(engine::Vec2 point) const;
    engine::Vec2 positionOf(int letter) const { return letters[letter].label->getPosition(); }

    void moveLetter(int letter, int slot, float wait = 0);
    void removeLetter(int letter, float wait = 0);

    // The three ways for letters to leave.
    void popOut(int letter, float wait);
    void shrinkAll();
    void takeAwayWord();

private:
    struct Letter {
        engine::Label* label;
        engine::Node* underline;
        engine::Vec2 home;
    };

    Letter addLetter(const std::string& text);
    void hop(int letter, float wait, engine::Vec2 destination, bool inRow);

    std::vector<Letter> letters;
    float letterHeight = 0;
};
