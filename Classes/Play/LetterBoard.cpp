/*
 * Draws the letters of a word, finds those under a finger and animates them between the circle,
 * the row and their exit. layOut() comes first: it creates the labels and fixes each letter's
 * home, and the other methods take indices in the order of its texts. moveLetter() and
 * removeLetter() differ only in where they send a letter and both go through hop(), which drops
 * any earlier hop. The ways of leaving only hide the labels, which stay until the next layOut().
 */
#include "Play/LetterBoard.h"

#include "Widgets/Layout.h"
#include "services/Services.h"

#include <numeric>

using namespace engine;

namespace {

// In heights of a letter.
constexpr float circleRadius = 1.3f;
constexpr float slotSpacing = 0.9f;

Action popIn() {
    return sequence(scaleTo(0.08f, 1.2f), scaleTo(0.04f, 1));
}

// Ends at scale 0, which lets hop() change a letter's place unseen.
Action popAway() {
    return sequence(scaleTo(0.04f, 1.2f), scaleTo(0.08f, 0));
}

std::vector<int> shuffledIndices(int count) {
    std::vector<int> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    // Swaps each position, from the last down, with a random one up to and including itself, so
    // every order can come up. Nothing happens for a count of 0 or 1.
    for (int last = count - 1; last > 0; --last) {
        std::swap(indices[last], indices[services().random.between(0, last)]);
    }
    return indices;
}

// Four or six spots lie on the circle, clockwise from the top. An odd one out is the centre.
Vec2 spotPosition(int spot, int count, float radius) {
    // Five letters take spots 0 to 3 at 0, 90, 180 and 270 degrees, and spot 4 is the centre.
    // Seven take six spots 60 degrees apart and the centre, which is the most that get a place
    // each.
    const int onCircle = count > 5 ? 6 : 4;
    const float degrees = 360.0f * spot / onCircle;
    return window(0.5f, 0.5f) + polar(spot == onCircle ? 0 : radius, 90 - degrees);
}

} // namespace

void LetterBoard::layOut(const std::vector<std::string>& texts) {
    // The letters hold plain pointers to these labels, so both must be cleared together.
    removeAllChildren();
    letters.clear();
    const int count = static_cast<int>(texts.size());
    // The texts come in the order of the spelling. Two separate shuffles, one for the place and
    // one for the turn to appear, keep both from giving the word away.
    const std::vector<int> spots = shuffledIndices(count);
    const std::vector<int> turns = shuffledIndices(count);
    for (int index = 0; index < count; ++index) {
        Letter& letter = letters.emplace_back(addLetter(texts[index]));
        letterHeight = letter.label->getSize().height;
        letter.home = spotPosition(spots[index], count, circleRadius * letterHeight);
        letter.label->setPosition(letter.home);
        letter.label->runAction(sequence(delay(letterStep * turns[index]), popIn()));
    }
}

LetterBoard::Letter LetterBoard::addLetter(const std::string& text) {
    Label* label = addLabel(*this, text, {Font::BlackItalic, 160, palette::purple}, {{}, anchor::bottom});
    // Invisible until its turn to pop in. The home stays unset here, since layOut() needs the
    // label's height to work it out.
    label->setScale(0);
    const float width = label->getSize().width;
    auto* underline = label->add<Sprite>("underline.png");
    underline->setPosition({width / 2, underline->getSize().height});
    underline->stretchTo({width, underline->getSize().height});
    return {label, underline, {}};
}

std::vector<int> LetterBoard::lettersAt(Vec2 point) const {
    std::vector<int> touched;
    for (int letter = 0; letter < std::ssize(letters); ++letter) {
        // The label's position is the middle of its bottom edge. For a height of 100 at (300,
        // 200), the area runs from 240 to 360 across and from 190 to 310 upwards. In a hop, the
        // old place counts until the letter has shrunk.
        const Vec2 corner = positionOf(letter) - Vec2{0.6f, 0.1f} * letterHeight;
        if (Rect{corner.x, corner.y, 1.2f * letterHeight, 1.2f * letterHeight}.contains(point)) {
            touched.push_back(letter);
        }
    }
    return touched;
}

void LetterBoard::moveLetter(int letter, int slot, float wait) {
    // Centres the row on the screen: of five letters, slot 0 is 2 places left of the middle, which
    // is 1.8 letter heights; of four, it is 1.5 places.
    const float fromMiddle = slot - (std::ssize(letters) - 1) / 2.0f;
    hop(letter, wait, window(0.5f, 0.8f) + Vec2{fromMiddle * slotSpacing * letterHeight, 0}, true);
}

void LetterBoard::removeLetter(int letter, float wait) {
    hop(letter, wait, letters[letter].home, false);
}

void LetterBoard::hop(int letter, float wait, Vec2 destination, bool inRow) {
    // Captures a copy of the letter, as it runs later. Place, colour and underline all change
    // while the scale is 0.
    const auto arrive = [moved = letters[letter], destination, inRow] {
        moved.label->setPosition(destination);
        moved.label->setColor(inRow ? palette::aqua : palette::purple);
        moved.underline->setVisible(!inRow);
    };
    Label& label = *letters[letter].label;
    // Without this, an earlier hop could still arrive and put the letter in its old destination.
    // The scales are absolute, so a hop cut short leaves no trace in the size.
    label.stopAllActions();
    label.runAction(sequence(delay(wait), popAway(), call(arrive), popIn()));
}

void LetterBoard::popOut(int letter, float wait) {
    letters[letter].label->runAction(sequence(delay(wait), popAway()));
}

void LetterBoard::shrinkAll() {
    for (const Letter& letter : letters) {
        // A pop-in still pending would bring the letter back.
        letter.label->stopAllActions();
        letter.label->runAction(sequence(scaleTo(0.05f, 1.1f), scaleTo(0.08f, 0)));
    }
}

void LetterBoard::takeAwayWord() {
    Random& random = services().random;
    const auto heights = [&](float least, float most) { return letterHeight * random.between(least, most); };
    // Each letter draws its own distances, so the word scatters. Fall and slide both end after 0.3
    // seconds, then comes a pause of 0.05 and a flight of 0.4, while the turn runs alongside.
    for (const Letter& letter : letters) {
        const Action fall = easeIn(moveBy(0.3f, {0, -heights(0.8f, 1.3f)}), 1.4f);
        const Action slide = sequence(delay(0.15f), moveBy(0.15f, {-heights(0.2f, 0.6f), 0}));
        const Action flight = easeIn(moveBy(0.4f, {heights(1, 3), heights(-0.8f, 0)}), 1.4f);
        const Action fade = fadeOut(random.between(0.2f, 0.4f));
        letter.label->runAction(sequence(together(fall, slide), delay(0.05f), together(flight, fade)));
        letter.label->runAction(rotateBy(0.7f, random.between(20, 180)));
    }
}
