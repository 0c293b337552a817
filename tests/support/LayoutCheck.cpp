/*
 * Finds badly placed labels from the boxes of the shown nodes, without comparing pixels. It walks
 * the list from its end and takes later nodes as lying on top, so searching onwards from a label
 * leads to what is beneath it. Each label is cut down to its letters, then held against the
 * window, the nearest panel and the labels already placed on that panel. Faults are collected, so
 * one call reports them all.
 */
#include "support/LayoutCheck.h"

#include "controls/ScrollView.h"
#include "controls/TextField.h"
#include "scene/Shape.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

using namespace engine;

namespace support {
namespace {

// Slack in the units of the boxes: an edge may stick out by 2 before it counts.
constexpr float tolerance = 2;

// Pictures that lie behind a text as an ornament, not as its panel.
constexpr std::array ornaments{"hand",   "downvoteHand", "downVote",  "lines.png",
                               "Finger", "tap_zone",     "frame.png", "blinkeye"};

// The node itself counts too, and the null parent above the root ends the search with false.
template <typename T>
bool isInside(const Node* node) {
    return node && (dynamic_cast<const T*>(node) || isInside<T>(node->getParent()));
}

// No name means that the node is no panel, and the search goes on below it. Ornaments match by any
// part of the picture's name, with case: "hand" does not cover "downvoteHand", which has its own
// entry.
std::optional<std::string> panelName(const Node* node) {
    if (dynamic_cast<const Box*>(node)) {
        return "its band";
    }
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    if (!sprite || std::ranges::any_of(ornaments, [&](const char* part) {
            return sprite->getPictureName().find(part) != std::string::npos;
        })) {
        return std::nullopt;
    }
    return sprite->getPictureName();
}

// The box without the blank lines and the leading above and below the letters.
Rect inkOf(const Label& label, Rect box) {
    // The text must hold something besides line breaks, which the caller checks first. For
    // "\nHello\n\n" in a box 80 high, a line is 20; 1.2 lines (24) go above and 2.2 lines (44)
    // below, which leaves 12 for the letters. y grows upwards, so the lower cut moves it.
    const std::string& text = label.getText();
    const float lineHeight = box.height / static_cast<float>(1 + std::ranges::count(text, '\n'));
    const float above = lineHeight * (0.2f + static_cast<float>(text.find_first_not_of('\n')));
    const float below =
        lineHeight * (0.2f + static_cast<float>(text.size() - 1 - text.find_last_not_of('\n')));
    return {box.x, box.y + below, box.width, box.height - above - below};
}

bool fitsAcross(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - tolerance && inner.right() <= outer.right() + tolerance;
}

bool fits(const Rect& inner, const Rect& outer) {
    return fitsAcross(inner, outer) && inner.y >= outer.y - tolerance &&
           inner.top() <= outer.top() + tolerance;
}

struct PlacedLabel {
    const Label* label;
    Rect ink;
    const Node* panel;
};

} // namespace

std::vector<std::string> findMisplacedLabels(Driver& driver) {
    const std::vector<Driver::Shown> shown = driver.everythingShown();
    const Rect window = Rect::of(windowSize());
    std::vector<std::string> faults;
    std::vector<PlacedLabel> placed;
    for (auto item = shown.rbegin(); item != shown.rend(); ++item) {
        const auto* label = dynamic_cast<const Label*>(item->node);
        if (!label || label->getText().find_first_not_of(" \n") == std::string::npos ||
            isInside<TextField>(label)) {
            continue;
        }
        const Rect ink = inkOf(*label, item->box);
        const bool scrolls = isInside<ScrollView>(label);
        // Rows of a list may be cut off at the top and bottom, so inside a ScrollView just the
        // sides are checked.
        if (!(scrolls ? fitsAcross : fits)(ink, window)) {
            faults.push_back(fmt::format("\"{}\" leaves the window", label->getText()));
        }
        const auto panel = std::find_if(item, shown.rend(), [&](const Driver::Shown& below) {
            return below.box.contains(ink.centre()) && below.box.height > ink.height / 2 &&
                   panelName(below.node);
        });
        // A label on no panel is not remembered either, so it takes no part in the overlap check.
        if (panel == shown.rend()) {
            continue;
        }
        // A list that slides over a fixed panel may overhang it up and down. A panel inside the
        // list moves along with its text, so there the text must fit both ways.
        const bool scrollsOverPanel = scrolls && !isInside<ScrollView>(panel->node);
        if (!(scrollsOverPanel ? fitsAcross : fits)(ink, panel->box)) {
            faults.push_back(
                fmt::format("\"{}\" sticks out of {}", label->getText(), *panelName(panel->node)));
        }
        // Labels with blank lines are made to interleave.
        if (label->getText().find("\n\n\n") != std::string::npos) {
            continue;
        }
        // The boxes of slanting letters that are set one by one overlap where the letters do not.
        const float overhang = label->getText().size() == 1 ? ink.width / 5 : tolerance;
        // placed holds earlier labels alone, so each pair is compared once. Both directions must
        // overlap, and a scrolling label is not held against a fixed one, since the list may pass
        // it.
        for (const PlacedLabel& other : placed) {
            const Rect shared = ink.intersection(other.ink);
            if (other.panel == panel->node && shared.width > overhang && shared.height > tolerance &&
                scrolls == isInside<ScrollView>(other.label)) {
                faults.push_back(
                    fmt::format("\"{}\" runs into \"{}\"", label->getText(), other.label->getText()));
            }
        }
        placed.push_back({label, ink, panel->node});
    }
    return faults;
}

} // namespace support
