/*
 * Turns the bytes of a PNG or JPEG into an Image and writes an Image out as PNG, with SDL surfaces
 * in between that are freed on return.
 */
#include "graphics/Image.h"

#include "sdl/Sdl.h"

#include <SDL_image.h>

#include <mutex>

namespace engine {

std::optional<Image> decodeImage(std::string_view bytes, bool halve) {
    // Left to itself the library starts its decoders on first use, which is not safe on two threads.
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);

    // Bytes whose size cannot be read are turned down before any decoding.
    if (!peekImageSize(bytes)) {
        return std::nullopt;
    }
    sdl::Surface surface(IMG_Load_RW(sdl::streamOf(bytes), SDL_TRUE));
    if (surface && surface->format->format != sdl::pixelFormat) {
        // The conversion reads the old surface before reset frees it. If it fails, the surface is
        // null and the check below catches that.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), sdl::pixelFormat, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    // Rows of four-byte pixels have no padding.
    const std::span pixels(static_cast<const Color*>(surface->pixels),
                           static_cast<std::size_t>(surface->w) * surface->h);
    // Halving reads straight from the surface, which spares a full-size copy.
    if (halve) {
        return halved({surface->w, surface->h, pixels});
    }
    Image image;
    image.width = surface->w;
    image.height = surface->h;
    image.pixels.assign(pixels.begin(), pixels.end());
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& path) {
    // The surface borrows the image's pixels without copying or freeing them; the cast is there
    // because SDL takes a mutable pointer.
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()),
                                                                  image.width, image.height, 32,
                                                                  sdl::pitchOf(image), sdl::pixelFormat));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
