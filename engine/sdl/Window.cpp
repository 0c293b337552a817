/*
 * Opens a window with SDL, turns its events into InputEvents and draws DrawLists in it. A drawn
 * list becomes a Mesh, whose batches go to the renderer one after another, with bitmaps uploaded
 * as textures when first needed. The window remembers the list it shows, so that an equal one
 * costs no drawing, and forgets it at any window event. Positions handed out are in pixels,
 * whatever the display's scaling.
 */
#include "Window.h"

#include "graphics/Mesh.h"
#include "sdl/Sdl.h"
#include "services/Log.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr Color margins{40, 24, 43};

// Counts as one user of the video system for as long as it lives.
struct VideoSystem {
    ~VideoSystem() {
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
};

// Without a size, the largest 9:16 window that fits the display comfortably. One larger than the display
// keeps its shape and fits as comfortably.
Size fittingSize(const std::optional<Size>& asked) {
    constexpr float shareOfDisplay = 0.9f;
    // These bounds stand if the display cannot be queried.
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const Size room{static_cast<float>(display.w), static_cast<float>(display.h)};
    if (!asked) {
        // Whole units keep the shape exact: 1920 by 1080 gives 0.9 * 67.5, rounded down to 60, and
        // so a window of 540 by 960.
        const float unit = std::floor(shareOfDisplay * std::min(room.width / 9, room.height / 16));
        return {9 * unit, 16 * unit};
    }
    if (asked->width <= room.width && asked->height <= room.height) {
        return *asked;
    }
    // The tighter side sets the scale for both: where 1366 by 768 is free, 1000 by 1000 is scaled
    // by 0.6912 to 691 by 691.
    const float scale = shareOfDisplay * std::min(room.width / asked->width, room.height / asked->height);
    return {std::floor(asked->width * scale), std::floor(asked->height * scale)};
}

// Without a display SDL falls back on a driver that shows nothing, and the player would wait for ever.
bool isUnaskedStandIn(std::string_view driver) {
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Letters give nothing here, as they arrive as text input events instead.
std::optional<InputEvent> translateKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) {
        return InputEvent{.kind = Kind::Key, .key = EditKey::Backspace};
    }
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
        return InputEvent{.kind = Kind::Key, .key = EditKey::Return};
    }
    // Pasting yields the same kind of event as typing, with the whole clipboard as its text.
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        const sdl::Owned<char, SDL_free> clipboard(SDL_GetClipboardText());
        return InputEvent{.kind = Kind::Text, .text = clipboard.get()};
    }
    return std::nullopt;
}

std::optional<InputEvent> translate(const SDL_Event& event, float pixelsPerPoint) {
    // SDL reports the mouse in window points. In a window 800 points and 1600 pixels wide the
    // factor is 2, so (100, 50) becomes (200, 100).
    const auto at = [=](int x, int y) {
        return Vec2{static_cast<float>(x), static_cast<float>(y)} * pixelsPerPoint;
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            return InputEvent{event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                              at(event.button.x, event.button.y)};
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion with the button up belongs to no touch and is dropped.
        if (event.motion.state & SDL_BUTTON_LMASK) {
            return InputEvent{Kind::Move, at(event.motion.x, event.motion.y)};
        }
        break;
    case SDL_MOUSEWHEEL:
        // SDL counts a turn away from the user as positive. The sign is flipped to suit
        // TouchDispatcher::scroll, where positive means towards the list's end.
        return InputEvent{Kind::Wheel, at(event.wheel.mouseX, event.wheel.mouseY), -event.wheel.preciseY};
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_KEYDOWN: return translateKey(event.key.keysym);
    case SDL_QUIT: return InputEvent{Kind::Closed};
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{Kind::Minimised};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return InputEvent{Kind::Restored};
        }
    }
    return std::nullopt;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE;
}

// Uploads pending pixels and returns the texture, or null if there is none. New pixels put into
// the bitmap later replace its texture at the next call.
SDL_Texture* textureOf(Bitmap& bitmap, SDL_Renderer* renderer) {
    if (!bitmap.image.pixels.empty()) {
        // Takes the pixels out before trying, which frees their memory afterwards and keeps a
        // failure from being logged again at every frame.
        const Image image = std::exchange(bitmap.image, {});
        SDL_Texture* texture = SDL_CreateTexture(renderer, sdl::pixelFormat, SDL_TEXTUREACCESS_STATIC,
                                                 image.width, image.height);
        if (!texture) {
            logError("cannot make a texture: {}", SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), sdl::pitchOf(image));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        bitmap.windowCopy.reset(texture, SDL_DestroyTexture);
    }
    return static_cast<SDL_Texture*>(bitmap.windowCopy.get());
}

} // namespace

// The order matters: members are destroyed from the last to the first, so the renderer goes before
// its window and the video system goes last.
struct Window::Parts {
    VideoSystem video;
    sdl::Owned<SDL_Window, SDL_DestroyWindow> window;
    sdl::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
};

std::variant<std::unique_ptr<Window>, std::string> Window::open(const WindowSettings& settings) {
    if (!settings.videoDriver.empty()) {
        // Has to come before Parts is made, because that starts the video system, which picks its
        // driver then.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, settings.videoDriver.c_str(), SDL_HINT_OVERRIDE);
    }
    // Lets the click that brings the window to the front also count as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    // Lasts until the function returns, so it covers the creation of the window and renderer too.
    const sdl::MutedErrorStream muted;
    auto parts = std::make_unique<Parts>();
    // The driver has a name only once video has started, so that is tested first.
    if (!parts->video.started || isUnaskedStandIn(SDL_GetCurrentVideoDriver())) {
        return "there is no display to open a window on";
    }
    // Nothing here has depth, and without that buffer a software rasteriser fills rectangles much faster.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // A stand-in driver shows nothing, so any size fits it.
    const Size size =
        settings.size && !settings.videoDriver.empty() ? *settings.size : fittingSize(settings.size);
    // Stays hidden until the renderer exists, so that a failure does not flash an empty window.
    parts->window.reset(SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (parts->window) {
        parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1, 0));
    }
    // Covers a missing window as well, since no renderer is made without one.
    if (!parts->renderer) {
        return fmt::format("cannot open a window: {}", SDL_GetError());
    }
    // A stand-in driver has no display to wait for, and would only pretend to.
    if (settings.videoDriver.empty()) {
        SDL_RenderSetVSync(parts->renderer.get(), SDL_TRUE);
    }
    // SDL may start with text input on; setTextInput turns it on when it is wanted.
    SDL_StopTextInput();
    SDL_ShowWindow(parts->window.get());
    return std::unique_ptr<Window>(new Window(std::move(parts)));
}

Window::Window(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

Window::~Window() = default;

void Window::setIcon(Image icon) {
    // The surface only borrows the icon's pixels, and SDL makes its own copy of the icon.
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height,
                                                                  32, sdl::pitchOf(icon), sdl::pixelFormat));
    SDL_SetWindowIcon(parts->window.get(), surface.get());
}

Size Window::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(parts->window.get(), &width, &height);
    // At least one pixel each way, so that sizes can be divided by.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

std::optional<InputEvent> Window::pollEvent() {
    // Events that translate to nothing are skipped, so an empty result means that the queue is
    // empty, not that one event was of no use.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT) {
            // The system may have thrown the picture away.
            showing.reset();
        }
        int points = 0;
        SDL_GetWindowSize(parts->window.get(), &points, nullptr);
        if (auto input = translate(event, getPixelSize().width / static_cast<float>(std::max(points, 1)))) {
            return input;
        }
    }
    return std::nullopt;
}

void Window::setTextInput(bool wanted) {
    if (wanted && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!wanted && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

// False means that nothing was drawn or presented, so there was no wait for the display either.
bool Window::show(DrawList list) {
    if (showing == list) {
        return false;
    }
    render(list);
    SDL_RenderPresent(parts->renderer.get());
    showing = std::move(list);
    return true;
}

Image Window::capture(const DrawList& list) {
    render(list);
    Image image(static_cast<int>(getPixelSize().width), static_cast<int>(getPixelSize().height));
    // Reads what was just rendered, without presenting it, so the visible window stays as it is.
    SDL_RenderReadPixels(parts->renderer.get(), nullptr, sdl::pixelFormat, image.pixels.data(),
                         sdl::pitchOf(image));
    // Blending may leave any alpha in the target, but a picture of the window is opaque.
    for (Color& pixel : image.pixels) {
        pixel.alpha = 255;
    }
    return image;
}

void Window::render(const DrawList& list) {
    SDL_Renderer* renderer = parts->renderer.get();
    Mesh mesh(list, getPixelSize(), margins);
    if (isSoftware(renderer)) {
        // It would cut the fractions off a rectangle's place and off its size, and so open seams.
        for (DrawList::Vertex& vertex : mesh.vertices) {
            vertex.position = vertex.position.rounded();
        }
    }
    SDL_SetRenderDrawColor(renderer, mesh.background.red, mesh.background.green, mesh.background.blue,
                           SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    constexpr int stride = sizeof(DrawList::Vertex);
    // Batches lie one after another in the vertices: with counts of 6 and 12, the second starts at
    // vertex 6.
    const DrawList::Vertex* first = mesh.vertices.data();
    for (const Mesh::Batch& batch : mesh.batches) {
        SDL_SetRenderDrawBlendMode(renderer, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Texture* texture = batch.bitmap ? textureOf(*batch.bitmap, renderer) : nullptr;
        if (texture || !batch.bitmap) {
            SDL_RenderGeometryRaw(renderer, texture, &first->position.x, stride,
                                  reinterpret_cast<const SDL_Color*>(&first->color), stride, &first->texel.x,
                                  stride, batch.vertexCount, nullptr, 0, 0);
        }
        // Moves on even if the batch was skipped for want of a texture, or the later ones would
        // draw the wrong vertices.
        first += batch.vertexCount;
    }
}

void Window::showDialog(const std::string& title, const std::string& message) {
    // If the dialog cannot be shown, its message still reaches the log.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 parts->window.get())) {
        logError("{}: {}", title, message);
    }
}

bool Window::showLoneDialog(const std::string& title, const std::string& message) {
    // The dialog draws what the locale of the environment can encode, so a locale that the system lacks would
    // cut each line at its first letter beyond ASCII.
    if (!std::setlocale(LC_CTYPE, "") || std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
        ::setenv("LC_ALL", "C.UTF-8", 1);
        std::setlocale(LC_CTYPE, "");
    }
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

bool Window::setClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace engine
