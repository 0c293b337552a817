/*
 * Lays a text out in lines and draws each from a bitmap rendered for the current size on the
 * display. layOut measures in design units and discards the rendered lines; draw first lets
 * chooseResolution decide whether the remaining bitmaps still serve, then renders what is absent
 * and visible. Anything that changes the text or its size must therefore go through layOut.
 */
#include "scene/Label.h"

#include "graphics/Canvas.h"
#include "services/Log.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Longer than any line that fits a window, and short enough for one texture.
constexpr std::size_t longestLine = 400;

std::string printable(std::string_view line) {
    // The cut counts bytes and may split a character, so invalid bytes are replaced after it, not
    // before.
    std::string text = utf8::replace_invalid(std::string(line.substr(0, longestLine)));
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    return text;
}

float shareOfSlack(Alignment alignment) {
    return alignment == Alignment::Left ? 0 : alignment == Alignment::Centre ? 0.5f : 1;
}

} // namespace

Label::Label(const std::string& text, const TextStyle& style)
    : font(Typeface::get(style.font)), fullFontSize(style.size), color(style.color),
      alignment(style.alignment), text(text) {
    setAnchor(anchor::centre);
    layOut();
}

void Label::setText(const std::string& value) {
    if (value != text) {
        text = value;
        layOut();
    }
}

void Label::setMaxWidth(float width) {
    maxWidth = width;
    layOut();
}

void Label::layOut() {
    if (!utf8::is_valid(text)) {
        logWarning("a label's text is not UTF-8");
    }
    lines.clear();
    float widest = 0;
    // The comparison includes the end, so an empty text still has one line and a final line feed
    // adds an empty one.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        Line& line = lines.emplace_back(Line{printable(std::string_view(text).substr(start, end - start))});
        line.width = font.measure(line.text, fullFontSize);
        widest = std::max(widest, line.width);
        start = end + 1;
    }
    // Text 300 wide with a limit of 200 shrinks by 2/3, from size 24 to 16. The full size is kept,
    // so a shorter text later grows back.
    const float shrink = maxWidth && widest > *maxWidth ? *maxWidth / widest : 1;
    for (Line& line : lines) {
        line.width *= shrink;
    }
    fontSize = fullFontSize * shrink;
    setSize({widest * shrink, font.getLineHeight(fontSize) * static_cast<float>(lines.size())});
}

// At rest a label is rendered at exactly its size on the display. While its scale is changing, what it has is
// stretched, unless that would be too coarse.
void Label::chooseResolution(float magnification, float usualMagnification) {
    constexpr float tolerableEnlargement = 1.5f;
    constexpr float rounding = 1e-4f;
    const auto same = [](float a, float b) { return std::abs(a - b) <= rounding * b; };
    float wanted = resolution;
    // Two draws at the same magnification count as rest; a resolution of 0 means nothing was
    // chosen yet.
    if (resolution == 0 || same(magnification, lastMagnification)) {
        wanted = magnification;
    } else if (magnification > resolution * (resolution < usualMagnification ? 1 : tolerableEnlargement)) {
        // Growing text jumps straight to the usual magnification: rendered at 1 with a usual 2, it
        // is redone at 2 once it exceeds 1, and then stretched up to 3.
        wanted = std::max(magnification, usualMagnification);
    }
    lastMagnification = magnification;
    if (!same(wanted, resolution)) {
        resolution = wanted;
        for (Line& line : lines) {
            line.rendered = nullptr;
        }
    }
}

void Label::draw(Canvas& canvas, const Transform& toPixels, float opacity) {
    if (!canvas.shows(toPixels.apply(Rect::of(getSize())))) {
        return;
    }
    chooseResolution(toPixels.magnification(), canvas.getView().magnification());
    const float lineHeight = font.getLineHeight(fontSize);
    const float share = shareOfSlack(alignment);
    // One line too high, because the loop steps down before it draws.
    float top = getSize().height + lineHeight;
    for (Line& line : lines) {
        top -= lineHeight;
        if (!canvas.shows(toPixels.apply(Rect{0, top - lineHeight, getSize().width, lineHeight}))) {
            continue;
        }
        if (!line.rendered && !(line.rendered = font.render(line.text, fontSize * resolution))) {
            continue;
        }
        // Points at the bitmap but shares ownership of the whole rendered line, which thus lives
        // as long as the bitmap is held.
        const std::shared_ptr<Bitmap> bitmap(line.rendered, &line.rendered->bitmap);
        const Size pixels{static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
        // Leaves out the clear border: centred in a width of 100, a bitmap of 82 pixels at
        // resolution 2 starts at 50 - 41 / 2 = 29.5, its content at 30.
        const Vec2 topLeft{share * getSize().width - (1 + share * (pixels.width - 2)) / resolution,
                           top - font.getAscent(fontSize) +
                               static_cast<float>(line.rendered->baseline) / resolution};
        Transform placed =
            toPixels * Transform::translation(topLeft) * Transform::scaling({1 / resolution, 1 / resolution});
        // Text is sharp only when its pixels are the display's.
        constexpr float nearly = 1e-3f;
        if (std::abs(placed.a - 1) < nearly && std::abs(placed.d + 1) < nearly && placed.b == 0 &&
            placed.c == 0) {
            // Only upright text at one to one is snapped to whole pixels. The -1 turns y, which
            // points up in the label and down on the display.
            placed = {1, 0, 0, -1, std::round(placed.tx), std::round(placed.ty)};
        }
        canvas.drawQuad(placed, {0, -pixels.height, pixels.width, pixels.height}, color.faded(opacity),
                        bitmap);
    }
}

} // namespace engine
