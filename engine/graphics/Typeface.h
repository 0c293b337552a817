#pragma once

#include "graphics/Texture.h"

namespace engine {

// One typeface at any size. Sizes are the height of the em square; texts are single lines of valid UTF-8.
// A file that is missing or damaged is logged, and its texts have no width.
class Typeface {
public:
    // The app's one instance for this file.
    static Typeface& get(const std::string& assetName);

    explicit Typeface(const std::string& assetName);
    ~Typeface();

    float getLineHeight(float size) const;
    float getAscent(float size) const;
    float measure(const std::string& line, float size) const;

    struct RenderedLine {
        Bitmap bitmap; // White, to be tinted, inside a clear border of one pixel.
        int baseline;  // Pixels from the top.
    };
    // Shared for as long as somebody holds it. None for a line without ink.
    std::shared_ptr<RenderedLine> render(const std::string& line, float pixelSize);

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
    std::map<std::pair<int, std::string>, std::weak_ptr<RenderedLine>> rendered;
};

} // namespace engine
