#pragma once

#include "graphics/Image.h"

#include <SDL.h>

#include <memory>

namespace engine::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

// Owns something that SDL made and that `release` frees.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The format in which a pixel has the bytes of a Color.
constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_RGBA32;

inline int pitchOf(const Image& image) {
    return image.width * static_cast<int>(sizeof(Color));
}

// The bytes must outlive the stream.
inline SDL_RWops* streamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Keeps what the system's drivers print while they look for a device off the terminal.
class MutedErrorStream {
public:
    MutedErrorStream();
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;
    ~MutedErrorStream();

private:
    int original = -1;
};

} // namespace engine::sdl
