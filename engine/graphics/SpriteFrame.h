#pragma once

#include "graphics/Texture.h"

namespace engine {

// What a sprite shows: a whole picture file, or one frame of a sheet.
struct SpriteFrame {
    static SpriteFrame whole(std::string name, std::shared_ptr<Texture> texture);

    // Has the texture decoded in the background, for showing at this scale.
    void prefetch(float scale) const;

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect pixels;  // In the texture, y down.
    Size size;    // The frame's full size in design units.
    Rect painted; // Where the pixels lie within that size: a sheet leaves transparent margins out.
};

// Finds pictures by name: first among the frames of the sheets that were added, then among the asset files.
//
// A sheet's property list has a dictionary "frames" that gives for each frame name its "frame" (pixels in the
// sheet), its "sourceSize" and its "sourceRect" (where the pixels lie within the source size, y down).
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    void addSheet(const std::string& propertyList, const std::string& picture);
    SpriteFrame get(const std::string& name) const;
    // The frames stem + "00.png", stem + "01.png" and so on.
    std::vector<SpriteFrame> getSequence(const std::string& stem, int count) const;

private:
    struct Entry {
        std::string picture;
        SpriteFrame frame; // Without its texture, so that a sheet that nobody shows can be released.
    };
    std::map<std::string, Entry> entries;
};

} // namespace engine
