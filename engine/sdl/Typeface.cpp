#include "graphics/Typeface.h"

#include "sdl/Sdl.h"
#include "services/Log.h"
#include "services/Services.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Texts are measured once at this size and scaled, so that a layout is the same on every display.
constexpr int measuringSize = 256;
// The library takes only whole point sizes, but at 9 points each dot per inch adds an eighth of a pixel.
constexpr int renderingPoints = 9;
constexpr float stepsPerPixel = 8;
constexpr float largestPixelSize = 2000;

using Face = sdl::Owned<TTF_Font, TTF_CloseFont>;

struct TypefaceCache {
    TypefaceCache() { TTF_Init(); }
    ~TypefaceCache() {
        fonts.clear();
        TTF_Quit();
    }

    std::map<std::string, Typeface> fonts;
};

Face openFace(std::string_view file, int hinting) {
    Face face(file.empty() ? nullptr : TTF_OpenFontRW(sdl::streamOf(file), SDL_TRUE, measuringSize));
    if (face) {
        TTF_SetFontHinting(face.get(), hinting);
    }
    return face;
}

// The surface's alpha in white, inside a clear border that filtering can fade into.
Image coverageOf(const SDL_Surface& surface) {
    Image image(surface.w + 2, surface.h + 2, {255, 255, 255, 0});
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint32*>(surface.pixels) + y * (surface.pitch / 4);
        for (int x = 0; x < surface.w; ++x) {
            image.at(x + 1, y + 1).alpha = static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    return image;
}

} // namespace

struct Typeface::Faces {
    std::string file;
    Face measuring = openFace(file, TTF_HINTING_NONE);
    Face rendering = openFace(file, TTF_HINTING_LIGHT_SUBPIXEL);
    int renderingSteps = 0;
};

Typeface& Typeface::get(const std::string& assetName) {
    return services().instance<TypefaceCache>().fonts.try_emplace(assetName, assetName).first->second;
}

Typeface::Typeface(const std::string& assetName) {
    if (auto file = services().files.readAsset(assetName)) {
        faces = std::make_unique<Faces>(std::move(*file));
        if (!faces->measuring || !faces->rendering) {
            logError("{} is no usable font", assetName);
            faces = nullptr;
        }
    }
}

Typeface::~Typeface() = default;

float Typeface::getLineHeight(float size) const {
    return faces ? size * static_cast<float>(TTF_FontLineSkip(faces->measuring.get())) / measuringSize : size;
}

float Typeface::getAscent(float size) const {
    return faces ? size * static_cast<float>(TTF_FontAscent(faces->measuring.get())) / measuringSize : size;
}

float Typeface::measure(const std::string& line, float size) const {
    int width = 0;
    if (faces) {
        TTF_SizeUTF8(faces->measuring.get(), line.c_str(), &width, nullptr);
    }
    return size * static_cast<float>(width) / measuringSize;
}

std::shared_ptr<Typeface::RenderedLine> Typeface::render(const std::string& line, float pixelSize) {
    if (!faces || line.empty() || !(pixelSize >= 1 && pixelSize <= largestPixelSize)) {
        return nullptr;
    }
    const auto steps = static_cast<int>(std::lround(pixelSize * stepsPerPixel));
    if (auto known = rendered[{steps, line}].lock()) {
        return known;
    }
    std::erase_if(rendered, [](const auto& entry) { return entry.second.expired(); });

    TTF_Font* face = faces->rendering.get();
    if (std::exchange(faces->renderingSteps, steps) != steps) {
        TTF_SetFontSizeDPI(face, renderingPoints, steps, steps);
    }
    const sdl::Surface surface(TTF_RenderUTF8_Blended(face, line.c_str(), {255, 255, 255, 255}));
    if (!surface) {
        return nullptr;
    }
    // The library makes room at the top for an accent that rises above the ascent.
    const int extraRoom = std::max(0, surface->h - TTF_FontHeight(face));
    auto made =
        std::make_shared<RenderedLine>(Bitmap(coverageOf(*surface)), 1 + extraRoom + TTF_FontAscent(face));
    rendered[{steps, line}] = made;
    return made;
}

} // namespace engine
