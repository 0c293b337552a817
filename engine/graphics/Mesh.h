#pragma once

#include "graphics/DrawList.h"

namespace engine {

// A draw list as the triangles that give its picture while filling the fewest pixels, in the fewest calls.
// Without a graphics card those are nearly all that a frame costs. What is transparent or hidden is left out,
// plain parts of pictures become flat colour, the window is cleared in the colour that shows most, and parts
// that share no pixel with what lies between them are drawn together when they show the same picture.
struct Mesh {
    struct Batch {
        Bitmap* bitmap = nullptr; // None for flat colour.
        bool opaque = false;
        int vertexCount = 0;
    };

    // The backdrop shows wherever the list leaves the window uncovered. The list must outlive the mesh.
    Mesh(const DrawList& list, Size window, Color backdrop);

    Color background;
    std::vector<Batch> batches;
    std::vector<DrawList::Vertex> vertices;
};

} // namespace engine
