// The window with its graphics device, showing the screen letterboxed; or a hidden one for captures. One at a time.
// A frame is presented only once the one before it has been drawn: the device takes frames faster than it draws them
// when it is slow or starved of time, and holds each one's commands until it has, so without that bound a stall would
// hold several frames' worth at once. At most one frame is drawn while the next is made, as on a device that keeps up;
// none, on a device that cannot tell when a frame has been drawn, where each is waited for whole.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/draw/Image.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Camera;
class Painter;

class Display {
public:
    enum class Kind { Window, Offscreen };

    // Throws Error, with a message for the player, when there is no display.
    explicit Display(Kind kind, const std::string& title = {});
    ~Display();
    // The display there is; without one, an offscreen one is made, and lasts for the rest of the run.
    static Display& Any();

    // Draws the world into the window, once the frame before it has been drawn.
    void Present();
    // Draws the world, or one camera's view of it, into an image.
    Image Capture(int width, int height, const Camera* only = nullptr);
    // Of the last frame or capture.
    int DrawCalls() const;

    // From the window's coordinates, as its events have them, to a screen point.
    Vec2 ToScreen(Vec2 windowPoint) const;
    SDL_Renderer* Device() const { return device; }

private:
    // Where the screen lies in something of that size.
    static Rect Letterboxed(Vec2 size);

    class FramesInFlight;

    SDL_Window* window = nullptr;
    SDL_Renderer* device = nullptr;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<FramesInFlight> inFlight;
};

}  // namespace engine
