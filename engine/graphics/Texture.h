#pragma once

#include "graphics/Bitmap.h"

#include <future>
#include <map>
#include <memory>
#include <string>

namespace engine {

// A picture at the resolutions in which it is seen: a chain of bitmaps, each half the one before, so that a
// shrunk picture does not shimmer. A file is decoded only when it is drawn, beside the frame loop unless the
// cache says otherwise, and resolutions finer than the display needs are not kept.
class Texture {
public:
    // A file that is missing or damaged is logged and draws nothing.
    explicit Texture(const std::string& assetName);
    explicit Texture(Image image);

    Size getSize() const { return size; }

    // Starts decoding beside the frame loop, for a large picture that will be needed at short notice.
    void prefetch(float magnification);
    // Gives up the decoded pixels of a file that will not be drawn for a while.
    void unload();

    struct Paint {
        std::shared_ptr<Bitmap> bitmap; // None for a picture of one flat colour.
        Color color;
    };
    // What to draw with, at this many display pixels to each of the picture's. `usualMagnification` is what
    // to prepare for besides, so that a picture that grows from nothing is decoded once. While a file is
    // decoded for the first time beside the frame loop, this is nothing at all.
    Paint paintFor(float magnification, float usualMagnification);

private:
    struct Chain {
        int firstLevel = 0;
        std::vector<std::shared_ptr<Bitmap>> bitmaps;
        Color color{0, 0, 0, 0};
        bool damaged = false;
    };
    static Chain makeChain(Image image, int imageLevel, int firstLevel);
    static Chain loadChain(const std::filesystem::path& file, int firstLevel);
    bool lacks(int level) const;

    std::filesystem::path file;
    Size size;
    std::optional<Chain> chain;
    std::future<Chain> prefetched;
};

// Shares each picture file between its users, and keeps it for a few scenes after the last has gone.
class TextureCache {
public:
    static TextureCache& getInstance();

    std::shared_ptr<Texture> get(const std::string& assetName);
    // Called at every change of scene.
    void releaseUnused();

    // Whether a frame that first shows a picture waits for its decoding, which can take several frames' time.
    // By default the picture is left out until it is ready; a test waits, so that every run draws the same.
    void setFramesWaitForPictures(bool wait) { framesWait = wait; }
    bool doFramesWaitForPictures() const { return framesWait; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        int scenesUnused = 0;
    };
    std::map<std::string, Entry> entries;
    bool framesWait = false;
};

} // namespace engine
