/*
 * Turns picture names into frames ready to draw. addSheet fills a table of frames without
 * textures, and get attaches the shared one from TextureCache when asked, or takes an unknown name
 * for an asset file. So a sheet must be added before its frames are asked for.
 */
#include "graphics/SpriteFrame.h"

#include "Engine.h"
#include "graphics/PropertyList.h"
#include "services/Log.h"

namespace engine {

SpriteFrame SpriteFrame::whole(std::string name, std::shared_ptr<Texture> texture) {
    const Size size = texture->getSize();
    return {std::move(name), std::move(texture), Rect::of(size), size, Rect::of(size)};
}

void SpriteFrame::prefetch(float scale) const {
    // Display pixels to each texture pixel: 40 pixels painted 80 units wide, at scale 1 and a view
    // magnification of 1.5, give 3.
    texture->prefetch(scale * Engine::current().getView().magnification() * painted.width / pixels.width);
}

SpriteFrameCache& SpriteFrameCache::getInstance() {
    return services().instance<SpriteFrameCache>();
}

void SpriteFrameCache::addSheet(const std::string& propertyList, const std::string& picture) {
    const PropertyList sheet(propertyList);
    for (const std::string& name : sheet.getDictionaries("frames")) {
        const auto pixels = sheet.getNumbers("frames/" + name + "/frame");
        const auto size = sheet.getNumbers("frames/" + name + "/sourceSize");
        const auto painted = sheet.getNumbers("frames/" + name + "/sourceRect");
        if (pixels.size() != 4 || size.size() != 2 || painted.size() != 4) {
            logError("{}: the frame {} is damaged", propertyList, name);
            continue;
        }
        // A later sheet replaces a frame of the same name. The list measures y from the top,
        // painted from the bottom: of 60 rows, 5 above and 40 painted leave 60 - 5 - 40 = 15.
        entries[name] = {
            picture,
            {.name = name,
             .pixels = {pixels[0], pixels[1], pixels[2], pixels[3]},
             .size = {size[0], size[1]},
             .painted = {painted[0], size[1] - painted[1] - painted[3], painted[2], painted[3]}}};
    }
}

SpriteFrame SpriteFrameCache::get(const std::string& name) const {
    const auto entry = entries.find(name);
    if (entry == entries.end()) {
        return SpriteFrame::whole(name, TextureCache::getInstance().get(name));
    }
    SpriteFrame frame = entry->second.frame;
    frame.texture = TextureCache::getInstance().get(entry->second.picture);
    return frame;
}

std::vector<SpriteFrame> SpriteFrameCache::getSequence(const std::string& stem, int count) const {
    std::vector<SpriteFrame> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(get(fmt::format("{}{:02}.png", stem, i)));
    }
    return frames;
}

} // namespace engine
