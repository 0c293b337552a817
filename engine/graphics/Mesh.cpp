#include "graphics/Mesh.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {
namespace {

using Piece = DrawList::Piece;
using Vertex = DrawList::Vertex;

// In pixels. Cutting a smaller hole costs more than it saves.
constexpr float smallestCover = 4000;

// What is left of a piece: a rectangle of it, or all its triangles.
struct Part {
    bool isOpaque() const { return !picture && triangles.empty() && color.alpha == 255; }

    Rect area;
    Color color;
    const Piece* picture = nullptr; // None for flat colour.
    std::span<const Vertex> triangles;
};

float pixelsIn(const Rect& area) {
    return area.isEmpty() ? 0 : area.width * area.height;
}

void addPatches(const Piece& piece, std::vector<Part>& parts) {
    for (const Bitmap::Patch& patch : piece.bitmap->patches) {
        // Corner by corner, so that neighbours meet exactly.
        const Vec2 from = piece.placement.apply(Vec2{patch.area.x, patch.area.y});
        const Vec2 to = piece.placement.apply(Vec2{patch.area.right(), patch.area.top()});
        const Rect area = Rect::between(from.rounded(), to.rounded()).intersection(piece.area);
        if (!area.isEmpty()) {
            parts.push_back(patch.color ? Part{area.rounded(), *patch.color * piece.color}
                                        : Part{area, piece.color, &piece});
        }
    }
}

void addPartsOf(const DrawList& list, std::vector<Part>& parts) {
    std::span vertices = list.vertices;
    for (const Piece& piece : list.pieces) {
        if (piece.bitmap && piece.vertexCount == 0) {
            addPatches(piece, parts);
        } else {
            parts.push_back({piece.area, piece.color, piece.bitmap ? &piece : nullptr,
                             vertices.first(piece.vertexCount)});
            vertices = vertices.subspan(piece.vertexCount);
        }
    }
}

void addUncovered(Part part, std::span<const Rect> covers, std::vector<Part>& visible) {
    const Rect area = part.area;
    for (std::size_t i = 0; i < covers.size(); ++i) {
        const Rect hole = area.intersection(covers[i]);
        if (covers[i].contains(area.at(0, 0)) && covers[i].contains(area.at(1, 1))) {
            return;
        }
        if (part.triangles.empty() && pixelsIn(hole) >= smallestCover) {
            for (const Rect& rest : {Rect{area.x, area.y, area.width, hole.y - area.y},
                                     Rect{area.x, hole.y, hole.x - area.x, hole.height},
                                     Rect{hole.right(), hole.y, area.right() - hole.right(), hole.height},
                                     Rect{area.x, hole.top(), area.width, area.top() - hole.top()}}) {
                if (part.area = rest; !rest.isEmpty()) {
                    addUncovered(part, covers.subspan(i + 1), visible);
                }
            }
            return;
        }
    }
    visible.push_back(part);
}

std::vector<Part> withoutHidden(const std::vector<Part>& parts) {
    std::vector<Part> visible;
    // The largest first, which leaves the fewest scraps.
    std::vector<Rect> covers;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        addUncovered(*part, covers, visible);
        if (const float pixels = pixelsIn(part->area); part->isOpaque() && pixels >= smallestCover) {
            covers.insert(std::ranges::upper_bound(covers, pixels, std::greater{}, pixelsIn), part->area);
        }
    }
    std::ranges::reverse(visible);
    return visible;
}

Color commonestOpaqueColor(const std::vector<Part>& parts) {
    using Share = std::pair<Color, float>;
    std::vector<Share> shares{{}};
    for (const Part& part : parts) {
        if (part.isOpaque()) {
            const auto known = std::ranges::find(shares, part.color, &Share::first);
            (known == shares.end() ? shares.emplace_back(part.color, 0) : *known).second +=
                pixelsIn(part.area);
        }
    }
    return std::ranges::max(shares, {}, &Share::second).first;
}

std::vector<Part> withoutBackground(const std::vector<Part>& parts, Color background) {
    std::vector<Part> kept;
    for (const Part& part : parts) {
        const auto liesBeneath = [&](const Part& other) {
            return !other.area.intersection(part.area).isEmpty();
        };
        if (!part.isOpaque() || part.color != background || std::ranges::any_of(kept, liesBeneath)) {
            kept.push_back(part);
        }
    }
    return kept;
}

// Renderers differ on a pixel whose centre lies on an edge. This has them all fill what rounding would.
Vec2 offPixelCentres(Vec2 point) {
    constexpr float reach = 0.45f;
    const Vec2 whole = point.rounded();
    return {std::clamp(point.x, whole.x - reach, whole.x + reach),
            std::clamp(point.y, whole.y - reach, whole.y + reach)};
}

Vertex cornerOf(const Part& part, float alongX, float alongY) {
    Vertex corner{offPixelCentres(part.area.at(alongX, alongY)), part.color};
    if (part.picture) {
        const Transform& placement = part.picture->placement;
        const Bitmap& bitmap = *part.picture->bitmap;
        // The window refuses a texel that rounding has put beside the bitmap.
        corner.texel = {
            std::clamp((corner.position.x - placement.tx) / (placement.a * bitmap.width), 0.0f, 1.0f),
            std::clamp((corner.position.y - placement.ty) / (placement.d * bitmap.height), 0.0f, 1.0f)};
    }
    return corner;
}

Rect enclosing(const Rect& a, const Rect& b) {
    return Rect::between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.right(), b.right()), std::max(a.top(), b.top())});
}

// A batch being gathered, and the pixels that its parts cover.
struct Gathering {
    Mesh::Batch batch;
    Rect bounds;
    std::vector<Rect> areas;
    std::vector<Vertex> vertices;
};

bool covers(const Gathering& gathering, const Rect& area) {
    const auto meets = [&area](const Rect& other) { return !other.intersection(area).isEmpty(); };
    return meets(gathering.bounds) && std::ranges::any_of(gathering.areas, meets);
}

// A part joins the latest batch of its bitmap unless a part drawn after that batch shares a pixel with it. So
// the order changes only between parts that do not touch, which leaves the picture as it was, and a screen of
// many rows of the same few pictures is drawn in a few calls rather than in a few for every row.
void gather(std::vector<Gathering>& batches, const Part& part, std::span<const Vertex> triangles) {
    // How far back a part looks for its batch, which bounds the cost of a long list.
    constexpr std::size_t furthestLook = 32;
    Bitmap* bitmap = part.picture ? part.picture->bitmap.get() : nullptr;
    const bool opaque = part.isOpaque();
    auto joined = batches.end();
    for (auto batch = batches.rbegin();
         batch != batches.rend() && static_cast<std::size_t>(batch - batches.rbegin()) < furthestLook;
         ++batch) {
        if (batch->batch.bitmap == bitmap && batch->batch.opaque == opaque) {
            joined = std::prev(batch.base());
            break;
        }
        if (covers(*batch, part.area)) {
            break;
        }
    }
    if (joined == batches.end()) {
        joined = batches.insert(batches.end(), {.batch = {bitmap, opaque}, .bounds = part.area});
    }
    joined->batch.vertexCount += static_cast<int>(triangles.size());
    joined->bounds = enclosing(joined->bounds, part.area);
    joined->areas.push_back(part.area);
    joined->vertices.insert(joined->vertices.end(), triangles.begin(), triangles.end());
}

} // namespace

Mesh::Mesh(const DrawList& list, Size window, Color backdrop) {
    std::vector<Part> parts{{Rect::of(window), backdrop}};
    addPartsOf(list, parts);
    parts = withoutHidden(parts);
    background = commonestOpaqueColor(parts);
    std::vector<Gathering> gathered;
    for (const Part& part : withoutBackground(parts, background)) {
        if (part.triangles.empty()) {
            const Vertex first = cornerOf(part, 0, 0);
            const Vertex opposite = cornerOf(part, 1, 1);
            gather(gathered, part,
                   std::array{first, cornerOf(part, 1, 0), opposite, first, opposite, cornerOf(part, 0, 1)});
        } else {
            gather(gathered, part, part.triangles);
        }
    }
    for (const Gathering& gathering : gathered) {
        batches.push_back(gathering.batch);
        vertices.insert(vertices.end(), gathering.vertices.begin(), gathering.vertices.end());
    }
}

} // namespace engine
