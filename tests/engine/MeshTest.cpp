/*
 * Checks how a list of pieces is grouped into batches, each drawn with one picture. Every case
 * lays out pieces, builds a mesh and compares the pictures of its batches, in drawing order, with
 * those expected. Pieces may join an earlier batch of their picture only if that does not change
 * what covers what.
 */
#include "graphics/Mesh.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr Size window{400, 600};
constexpr Color backdrop{40, 24, 43};

// Translucent, with no two pixels alike, so that every part of it stays a picture.
std::shared_ptr<Bitmap> picture(std::uint8_t shade) {
    Image image(8, 8);
    for (int i = 0; i < 64; ++i) {
        // The second channel runs from 0 to 252 in steps of 4, so the 64 pixels all differ.
        image.pixels[i] = {shade, static_cast<std::uint8_t>(4 * i), 0, 128};
    }
    return std::make_shared<Bitmap>(std::move(image));
}

struct Placed {
    int picture; // An index into the pictures of the case.
    Rect area;
};

struct Case {
    const char* what;
    std::vector<Placed> pieces;
    std::vector<int> batches; // The picture of each batch, in the order of drawing.
};

// A list as a screen of rows makes it: each row draws the same few pictures as the others.
TEST(MeshTest, PartsThatShareNoPixelShareTheCallOfTheirPictureAndOverlapsKeepTheirOrder) {
    const Rect row{0, 0, 400, 100};
    const auto rowAt = [&row](float y) { return Rect{row.x, y, row.width, row.height}; };
    // In the fourth case the last piece misses the first but overlaps picture 1 from x = 200 to
    // 250, so joining the first batch would wrongly put it underneath. In the fifth, pieces meet
    // at 100.3 and 200.3 without sharing a pixel, so the last may join.
    const std::vector<Case> cases{
        {"rows of alternating plates",
         {{0, rowAt(0)}, {1, rowAt(100)}, {0, rowAt(200)}, {1, rowAt(300)}, {0, rowAt(400)}},
         {0, 1}},
        {"a plate with a badge on each row",
         {{0, rowAt(0)}, {2, {10, 10, 50, 50}}, {0, rowAt(120)}, {2, {10, 130, 50, 50}}},
         {0, 2}},
        {"a picture above another that lies above the first",
         {{0, {0, 0, 100, 100}}, {1, {50, 50, 100, 100}}, {0, {100, 100, 100, 100}}},
         {0, 1, 0}},
        {"a later copy that overlaps what came between",
         {{0, {0, 0, 100, 100}}, {1, {150, 0, 100, 100}}, {0, {200, 50, 100, 100}}},
         {0, 1, 0}},
        {"neighbours that only meet at an edge between fractions of a pixel",
         {{0, {0, 0, 100.3f, 100}}, {1, {100.3f, 0, 100, 100}}, {0, {200.3f, 0, 100, 100}}},
         {0, 1}},
    };
    for (const Case& test : cases) {
        const std::vector<std::shared_ptr<Bitmap>> pictures{picture(0), picture(100), picture(200)};
        DrawList list;
        for (const Placed& piece : test.pieces) {
            const std::shared_ptr<Bitmap>& bitmap = pictures[piece.picture];
            // Scales the 8 by 8 picture to the area and moves it there: a width of 400 gives a
            // factor of 50.
            const Transform placement{piece.area.width / 8, 0,           0, piece.area.height / 8,
                                      piece.area.x,         piece.area.y};
            list.pieces.push_back({.area = piece.area, .bitmap = bitmap, .placement = placement});
        }
        const Mesh mesh(list, window, backdrop);
        std::vector<int> drawn;
        for (const Mesh::Batch& batch : mesh.batches) {
            // Batches hold plain pointers, so the pictures must outlive the mesh. An unknown one
            // would give index 3, which no case expects.
            const auto found = std::ranges::find(pictures, batch.bitmap, &std::shared_ptr<Bitmap>::get);
            drawn.push_back(static_cast<int>(found - pictures.begin()));
        }
        EXPECT_EQ(drawn, test.batches) << test.what;
        int vertices = 0;
        for (const Mesh::Batch& batch : mesh.batches) {
            vertices += batch.vertexCount;
        }
        EXPECT_EQ(vertices, static_cast<int>(mesh.vertices.size())) << test.what;
        // Six vertices are two triangles, so each piece must be drawn once and whole.
        EXPECT_EQ(vertices, 6 * static_cast<int>(test.pieces.size())) << test.what;
    }
}

} // namespace
} // namespace engine
