/*
 * Divides an image into patches that are either one colour or need the texture, and leaves out
 * transparent parts. Large images are examined in square tiles, which are joined along each row
 * and then with equal patches of the row above. Small ones become a single textured patch cut to
 * what is visible.
 */
#include "graphics/Bitmap.h"

#include <algorithm>

namespace engine {
namespace {

using Patch = Bitmap::Patch;

constexpr int tileSide = 16;
// A smaller patch costs more to set up than it saves.
constexpr int narrowestPlainPatch = 48;
constexpr int smallestDividedBitmap = 128 * 128;
constexpr Color transparent{0, 0, 0, 0};

Rect rectOf(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
}

// Looks at the tile and a ring one pixel wide around it, as far as the image reaches, because
// filtering at the tile's edge reads those neighbours. Nothing means mixed colours. Invisible
// pixels match whatever their colour, and all come back as the same transparent value so that
// their tiles can be joined.
std::optional<Color> onlyColorAround(const Image& image, int left, int top) {
    const int right = std::min(left + tileSide + 1, image.width);
    const int bottom = std::min(top + tileSide + 1, image.height);
    const Color first = image.at(left, top);
    for (int y = std::max(top - 1, 0); y < bottom; ++y) {
        for (int x = std::max(left - 1, 0); x < right; ++x) {
            if (first.alpha == 0 ? image.at(x, y).alpha != 0 : image.at(x, y) != first) {
                return std::nullopt;
            }
        }
    }
    return first.alpha == 0 ? transparent : first;
}

void joinNeighbours(std::vector<Patch>& row) {
    std::vector<Patch> joined;
    for (const Patch& patch : row) {
        // Mixed tiles have no colour and compare equal, so they join as well.
        if (!joined.empty() && joined.back().color == patch.color) {
            joined.back().area.width += patch.area.width;
        } else {
            joined.push_back(patch);
        }
    }
    row = std::move(joined);
}

std::vector<Patch> patchesOfRow(const Image& image, int top) {
    std::vector<Patch> row;
    for (int left = 0; left < image.width; left += tileSide) {
        row.push_back({rectOf(left, top, tileSide, tileSide), onlyColorAround(image, left, top)});
    }
    joinNeighbours(row);
    for (Patch& patch : row) {
        // Transparent ends of a row are left out at any width, since that only shortens the row. A
        // narrow gap in the middle would split it in two.
        const bool isMargin = patch.color == transparent && (&patch == &row.front() || &patch == &row.back());
        if (patch.area.width < narrowestPlainPatch && !isMargin) {
            patch.color.reset();
        }
    }
    // Patches that have just lost their colour merge with their textured neighbours: mixed 64,
    // plain 32 and mixed 64 become one of 160.
    joinNeighbours(row);
    std::erase_if(row, [](const Patch& patch) { return patch.color == transparent; });
    return row;
}

// With a margin for filtering to fade into.
Rect boundsOfVisible(const Image& image) {
    int left = image.width;
    int right = 0;
    int top = image.height;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).alpha != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                // Rows come in rising order, so the latest is the lowest.
                bottom = y;
            }
        }
    }
    // Visible columns 5 to 9 give x = 4 and width 7, one spare pixel on each side.
    return rectOf(left - 1, top - 1, right - left + 3, bottom - top + 3);
}

std::vector<Patch> findPatches(const Image& image) {
    if (image.width * image.height < smallestDividedBitmap) {
        return {{boundsOfVisible(image)}};
    }
    std::vector<Patch> patches;
    for (int top = 0; top < image.height; top += tileSide) {
        for (const Patch& patch : patchesOfRow(image, top)) {
            const auto above = std::ranges::find_if(patches, [&](const Patch& other) {
                // With y down, top() is the lower edge, so this finds a patch that ends where the
                // new one starts.
                return other.area.top() == patch.area.y && other.area.x == patch.area.x &&
                       other.area.width == patch.area.width && other.color == patch.color;
            });
            if (above == patches.end()) {
                patches.push_back(patch);
            } else {
                above->area.height += tileSide;
            }
        }
    }
    // Stable, so that each group keeps its order from top to bottom.
    std::ranges::stable_partition(patches, [](const Patch& patch) { return patch.color.has_value(); });
    return patches;
}

} // namespace

Bitmap::Bitmap(Image image)
    : width(image.width), height(image.height), patches(findPatches(image)), image(std::move(image)) {}

} // namespace engine
