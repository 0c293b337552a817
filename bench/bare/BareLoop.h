#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bench {

constexpr int windowWidth = 540;
constexpr int windowHeight = 960;

// The least that a program with a picture can do: an SDL window that shows one texture of its own size,
// unscaled and unblended. Throws when there can be no window.
class BareLoop {
public:
    BareLoop();
    BareLoop(const BareLoop&) = delete;
    ~BareLoop();

    void makeFrame();

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

// Returns when the window that was drawn on last has its pixels. Until then OpenGL may only have taken notes.
// Throws when that window does not use OpenGL.
void finishDrawing();

} // namespace bench
