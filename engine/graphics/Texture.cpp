/*
 * Decodes pictures into chains of halved bitmaps and picks the one that suits the size on the
 * display. A texture from a file learns only its size at first; paintFor then starts, collects or
 * itself performs the decoding. The background task works on copies and hands its chain over
 * through a future, so the texture's members are touched only by the calling thread. TextureCache
 * shares textures by name and ages the unused ones.
 */
#include "graphics/Texture.h"

#include "services/Log.h"
#include "services/Services.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {
namespace {

constexpr int coarsestLevel = 5;
constexpr int scenesKeptUnused = 3;

// The number of halvings after which the picture still has as many pixels as the display shows of it.
int levelFor(float magnification) {
    int level = 0;
    // A magnification of 0.3 gives level 1 and 0.25 gives level 2; zero stops at the coarsest.
    for (; level < coarsestLevel && 2 * magnification <= 1; ++level) {
        magnification *= 2;
    }
    return level;
}

} // namespace

Texture::Texture(const std::string& assetName) {
    const auto path = services().files.findAsset(assetName);
    const auto claimed = path ? peekImageSize(readFile(*path).value_or("")) : std::nullopt;
    if (claimed) {
        file = *path;
        size = *claimed;
        return;
    }
    if (path) {
        logError("{} is no usable picture", path->string());
    }
    // An empty chain starts at level 0 and so lacks nothing: no decoding is ever tried, and
    // paintFor returns a clear colour.
    chain.emplace();
}

Texture::Texture(Image image)
    : size{static_cast<float>(image.width), static_cast<float>(image.height)},
      chain(makeChain(std::move(image), 0, 0)) {}

void Texture::prefetch(float magnification) {
    const int level = levelFor(magnification);
    // A future stays valid until paintFor takes its result, which limits a texture to one
    // background decoding at a time.
    if (lacks(level) && !prefetched.valid()) {
        prefetched = std::async(std::launch::async, loadChain, file, level);
    }
}

void Texture::unload() {
    // Pixels that came without a file could not be loaded again.
    if (!file.empty()) {
        chain.reset();
    }
}

Texture::Paint Texture::paintFor(float magnification, float usualMagnification) {
    const int level = levelFor(magnification);
    if (!chain && !TextureCache::getInstance().doFramesWaitForPictures()) {
        prefetch(std::max(magnification, usualMagnification));
        if (prefetched.valid() && prefetched.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return {nullptr, Color{0, 0, 0, 0}};
        }
    }
    if (lacks(level) && prefetched.valid()) {
        chain = prefetched.get();
    }
    // The prefetched chain may have been made for a smaller view and still be too coarse. Taking
    // the finer of both levels keeps the index below from going negative.
    if (lacks(level)) {
        chain = loadChain(file, std::min(level, levelFor(usualMagnification)));
    }
    if (std::exchange(chain->damaged, false)) {
        logError("{} is damaged", file.string());
    }
    if (chain->bitmaps.empty()) {
        return {nullptr, chain->color};
    }
    return {chain->bitmaps[level - chain->firstLevel], Color{}};
}

bool Texture::lacks(int level) const {
    return !chain || level < chain->firstLevel;
}

Texture::Chain Texture::makeChain(Image image, int imageLevel, int firstLevel) {
    const auto& pixels = image.pixels;
    if (std::adjacent_find(pixels.begin(), pixels.end(), std::not_equal_to{}) == pixels.end()) {
        return pixels.empty() ? Chain{} : Chain{.color = pixels.front()};
    }
    Chain made{.firstLevel = firstLevel};
    for (int level = imageLevel; level <= coarsestLevel; ++level) {
        // Halving comes first, because the move below empties the image and the next level must
        // not inherit the bled edges.
        Image next = halved(image);
        if (level >= firstLevel) {
            bleedEdges(image);
            made.bitmaps.push_back(std::make_shared<Bitmap>(std::move(image)));
        }
        image = std::move(next);
    }
    return made;
}

Texture::Chain Texture::loadChain(const std::filesystem::path& file, int firstLevel) {
    const int imageLevel = std::min(firstLevel, 1);
    auto image = decodeImage(readFile(file).value_or(""), imageLevel == 1);
    return image ? makeChain(std::move(*image), imageLevel, firstLevel) : Chain{.damaged = true};
}

TextureCache& TextureCache::getInstance() {
    return services().instance<TextureCache>();
}

std::shared_ptr<Texture> TextureCache::get(const std::string& assetName) {
    Entry& entry = entries[assetName];
    if (!entry.texture) {
        entry.texture = std::make_shared<Texture>(assetName);
    }
    entry.scenesUnused = 0;
    return entry.texture;
}

void TextureCache::releaseUnused() {
    for (auto entry = entries.begin(); entry != entries.end();) {
        const bool unused = entry->second.texture.use_count() == 1;
        // The count rises only while the cache is the sole owner, and get resets it: three changes
        // of scene are survived, the fourth erases.
        entry = unused && ++entry->second.scenesUnused > scenesKeptUnused ? entries.erase(entry) : ++entry;
    }
}

} // namespace engine
