#include "graphics/Image.h"

#include "sdl/Sdl.h"

#include <SDL_image.h>

#include <cstring>
#include <mutex>

namespace engine {

std::optional<Image> decodeImage(std::string_view bytes) {
    // Left to itself the library starts its decoders on first use, which is not safe on two threads.
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);

    if (!peekImageSize(bytes)) {
        return std::nullopt;
    }
    sdl::Surface surface(IMG_Load_RW(sdl::streamOf(bytes), SDL_TRUE));
    if (surface && surface->format->format != sdl::pixelFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), sdl::pixelFormat, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.at(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    sdl::pitchOf(image));
    }
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& path) {
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()),
                                                                  image.width, image.height, 32,
                                                                  sdl::pitchOf(image), sdl::pixelFormat));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
