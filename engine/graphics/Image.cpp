/*
 * Reads image sizes from raw header bytes and reworks pixels in memory. The size is peeked without
 * decoding, through reads that treat missing bytes as absent. Shrinking by any ratio and by half
 * share one alpha-weighted mix, and clipping first resizes the picture to its stencil. Bleeding
 * changes its image in place, while the other pixel operations return a new one.
 */
#include "graphics/Image.h"

#include <algorithm>

namespace engine {
namespace {

constexpr unsigned longestSide = 4096;

// Weighs colours by their alpha, so that transparent pixels do not darken the mix.
class ColorMix {
public:
    void add(Color color) {
        red += color.red * color.alpha;
        green += color.green * color.alpha;
        blue += color.blue * color.alpha;
        // The sum fits 32 bits up to 4096 by 4096 opaque pixels, which come to 4278190080.
        alpha += color.alpha;
        ++count;
    }

    Color average() const {
        // Without this a wholly transparent mix would divide by zero.
        if (alpha == 0) {
            return {0, 0, 0, 0};
        }
        const float share = 1.0f / static_cast<float>(alpha);
        const auto channel = [share](std::uint64_t sum) {
            return static_cast<std::uint8_t>(static_cast<float>(sum) * share + 0.5f);
        };
        // Colours are divided by the alpha sum but alpha by the pixel count: opaque red beside a
        // transparent pixel gives full red with alpha 127, rounded down.
        return {channel(red), channel(green), channel(blue), static_cast<std::uint8_t>(alpha / count)};
    }

private:
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    std::uint32_t alpha = 0;
    std::uint32_t count = 0;
};

// Bytes past the end are left out, so an offset beyond the data gives 0 instead of throwing. At
// most four bytes fit the result.
unsigned bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    unsigned number = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
        number = number << 8 | static_cast<unsigned char>(byte);
    }
    return number;
}

std::optional<Size> reasonableSize(unsigned width, unsigned height) {
    if (width == 0 || height == 0 || width > longestSide || height > longestSide) {
        return std::nullopt;
    }
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// Walks the segments up to the frame header, which holds the size.
std::optional<Size> peekJpegSize(std::string_view bytes) {
    // A segment's length counts its own two bytes but not the two of the marker, so a length of 16
    // moves from 2 to 20. Each step is at least 2 even for a length of 0, and reading past the end
    // gives 0, so damaged data still ends the walk.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const unsigned marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) {
            // The frame header stores the height before the width.
            return reasonableSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        const bool precedesFrame = marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker == 0xfe ||
                                   (marker >= 0xe0 && marker <= 0xef);
        if (!precedesFrame) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Size> peekImageSize(std::string_view bytes) {
    // The check for 24 bytes covers both numbers read below and keeps substr within range.
    if (bytes.starts_with("\x89PNG") && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
        return reasonableSize(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    }
    return bytes.starts_with("\xff\xd8") ? peekJpegSize(bytes) : std::nullopt;
}

Image resized(const Image& image, int width, int height) {
    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        const int top = y * image.height / height;
        // At least one source row is taken, so enlarging repeats rows rather than averaging none:
        // from 2 rows to 4, the tops are 0, 0, 1, 1. From 5 to 2, the ranges are 0 to 2 and 2 to
        // 5, with no row lost or counted twice.
        const int bottom = std::max(top + 1, (y + 1) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = x * image.width / width;
            const int right = std::max(left + 1, (x + 1) * image.width / width);
            ColorMix mix;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    mix.add(image.at(column, row));
                }
            }
            result.at(x, y) = mix.average();
        }
    }
    return result;
}

Image halved(ImageView image) {
    Image result((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < result.height; ++y) {
        // With an odd height the last row pairs with itself: 5 rows give 3, the third made from
        // row 4 twice. Columns do the same.
        const int below = std::min(2 * y + 1, image.height - 1);
        for (int x = 0; x < result.width; ++x) {
            const int right = std::min(2 * x + 1, image.width - 1);
            const Color block[] = {image.at(2 * x, 2 * y), image.at(right, 2 * y), image.at(2 * x, below),
                                   image.at(right, below)};
            // Flat art is mostly flat.
            if (block[0] == block[1] && block[0] == block[2] && block[0] == block[3]) {
                // Copying also keeps the colour of four equal transparent pixels, which the mix
                // would turn to black.
                result.at(x, y) = block[0];
                continue;
            }
            ColorMix mix;
            for (const Color color : block) {
                mix.add(color);
            }
            result.at(x, y) = mix.average();
        }
    }
    return result;
}

// Works on each two by two block, so an image one pixel wide or high stays as it is. Alpha stays 0
// in a pixel that receives a colour, so it never counts as visible and the colour spreads no
// further than one pixel.
void bleedEdges(Image& image) {
    const auto bleed = [](Color& a, Color& b) {
        if ((a.alpha == 0) != (b.alpha == 0)) {
            const Color visible = a.alpha ? a : b;
            (a.alpha ? b : a) = {visible.red, visible.green, visible.blue, 0};
        }
    };
    for (int y = 0; y + 1 < image.height; ++y) {
        for (int x = 0; x + 1 < image.width; ++x) {
            Color* upper = &image.at(x, y);
            // Relies on rows lying one after another without padding.
            Color* lower = upper + image.width;
            if (upper[0].alpha == upper[1].alpha && upper[0].alpha == lower[0].alpha &&
                upper[0].alpha == lower[1].alpha) {
                continue;
            }
            // Diagonals go first so that, within a block, a colour from a direct neighbour
            // replaces one from a corner.
            bleed(upper[0], lower[1]);
            bleed(upper[1], lower[0]);
            bleed(upper[0], upper[1]);
            bleed(lower[0], lower[1]);
            bleed(upper[0], lower[0]);
            bleed(upper[1], lower[1]);
        }
    }
}

Image clippedByStencil(const Image& picture, const Image& stencil) {
    Image result = resized(picture, stencil.width, stencil.height);
    for (std::size_t i = 0; i < result.pixels.size(); ++i) {
        // The resized picture has the stencil's dimensions, so one index serves both. A stencil
        // alpha of 255 leaves 0, and an alpha of 0 leaves the picture's own.
        result.pixels[i] = result.pixels[i].faded(1 - stencil.pixels[i].alpha / 255.0f);
    }
    return result;
}

} // namespace engine
