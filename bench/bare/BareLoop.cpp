/*
 * Shows one fixed texture through SDL with as little work per frame as possible, and lets a caller
 * wait for OpenGL to finish drawing.
 */
#include "BareLoop.h"

#include <SDL.h>

#include <numeric>
#include <stdexcept>
#include <vector>

namespace bench {

BareLoop::BareLoop() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("Bare loop", 0, 0, windowWidth, windowHeight, 0);
    renderer = SDL_CreateRenderer(window, -1, 0);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, windowWidth,
                                windowHeight);
    // One check covers all three calls: without a window SDL makes no renderer, and without a
    // renderer no texture.
    if (!texture) {
        throw std::runtime_error("cannot open the bare loop's window");
    }
    std::vector<Uint32> pixels(windowWidth * windowHeight);
    // Each pixel gets its own value. The 518,400 steps stay below 2^24, so the top byte remains
    // 0xff throughout.
    std::iota(pixels.begin(), pixels.end(), 0xff000000);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), windowWidth * sizeof(Uint32));
}

BareLoop::~BareLoop() {
    // Destroying the renderer frees its texture too.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareLoop::makeFrame() {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

void finishDrawing() {
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!finish || !SDL_GL_GetCurrentContext()) {
        throw std::runtime_error("the window is not drawn with OpenGL");
    }
    finish();
}

} // namespace bench
