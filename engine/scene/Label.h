#pragma once

#include "graphics/Typeface.h"
#include "scene/Node.h"

namespace engine {

enum class Alignment { Left, Centre, Right };

struct TextStyle {
    std::string font; // The file's name.
    float size = 0;
    Color color;
    Alignment alignment = Alignment::Left; // Of the lines among each other.
};

// A text, anchored at its centre and as large as its lines. It breaks at line feeds only. Bytes that are not
// UTF-8 show as a replacement mark.
class Label : public Node {
public:
    Label(const std::string& text, const TextStyle& style);

    const std::string& getText() const { return text; }
    void setText(const std::string& value);
    void setColor(Color value) { color = value; }
    // From now on a text that would be wider is set in a smaller size.
    void setMaxWidth(float width);

private:
    struct Line {
        std::string text;
        float width = 0;
        std::shared_ptr<Typeface::RenderedLine> rendered;
    };

    void layOut();
    void chooseResolution(float magnification, float usualMagnification);
    void draw(Canvas& canvas, const Transform& toPixels, float opacity) override;

    Typeface& font;
    float fullFontSize;
    float fontSize = 0;
    std::optional<float> maxWidth;
    Color color;
    Alignment alignment;
    std::string text;
    std::vector<Line> lines;
    float resolution = 0; // Pixels per design unit in the rendered lines.
    float lastMagnification = 0;
};

} // namespace engine
