#pragma once

#include "graphics/Geometry.h"

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Pixels that something else owns, laid out as an image's.
struct ImageView {
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::span<const Color> pixels;
};

// Pixels in memory, row by row from the top, with straight alpha.
struct Image {
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    operator ImageView() const { return {width, height, pixels}; }

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

// The size that a PNG or JPEG claims in its header. Nothing for other bytes or an unreasonable size.
std::optional<Size> peekImageSize(std::string_view bytes);
// Decodes a PNG or JPEG, which may come from anywhere. Nothing when it is damaged or unreasonably large.
// Having it halved at once saves a copy at the full size.
std::optional<Image> decodeImage(std::string_view bytes, bool halve = false);
bool savePng(const Image& image, const std::filesystem::path& path);

// Each new pixel is the average of the area that it covers.
Image resized(const Image& image, int width, int height);
// Half as wide and half as high, rounded up.
Image halved(ImageView image);
// Gives transparent pixels a visible neighbour's colour, so that filtering draws no dark fringe.
void bleedEdges(Image& image);
// The picture, stretched over the stencil and left only where the stencil is transparent.
Image clippedByStencil(const Image& picture, const Image& stencil);

} // namespace engine
