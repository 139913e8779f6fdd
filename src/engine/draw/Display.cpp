#include "engine/draw/Display.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <deque>

#include "engine/base/Error.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"

namespace engine {
namespace {

Display* current = nullptr;

// The screen at its own size, or as large as the desktop has room for.
Vec2 OpeningSize() {
    constexpr float kRoomForTitleBar = 60;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
    const Vec2 room = Vec2(desktop.w, static_cast<float>(desktop.h) - kRoomForTitleBar) / Screen::Size();
    return Screen::Size() * std::min({room.x, room.y, 1.0f});
}

// Without a display the library falls back to drivers that show nothing.
bool DriverShowsWindows() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (asked && driver == asked) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

}  // namespace

// The fences of the frames that the device may still be drawing, oldest first; where it has none, each frame is
// waited for whole. Lives while the renderer's context does, which is current on this thread.
class Display::FramesInFlight {
    using Finish = void(APIENTRY*)();

public:
    FramesInFlight() {
        if (!SDL_GL_GetCurrentContext()) return;
        finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
        if (!SDL_GL_ExtensionSupported("GL_ARB_sync")) return;
        fence = reinterpret_cast<PFNGLFENCESYNCPROC>(SDL_GL_GetProcAddress("glFenceSync"));
        clientWait = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(SDL_GL_GetProcAddress("glClientWaitSync"));
        deleteSync = reinterpret_cast<PFNGLDELETESYNCPROC>(SDL_GL_GetProcAddress("glDeleteSync"));
    }
    ~FramesInFlight() {
        for (GLsync sync : fences) deleteSync(sync);
    }
    FramesInFlight(const FramesInFlight&) = delete;
    FramesInFlight& operator=(const FramesInFlight&) = delete;

    // After a frame has been presented: returns once no more than kFramesAhead frames are still to be drawn.
    void Presented() {
        GLsync sync = HasFences() ? fence(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
        if (!sync) {
            if (finish) finish();
            return;
        }
        fences.push_back(sync);
        while (fences.size() > kFramesAhead) {
            Wait(fences.front());
            deleteSync(fences.front());
            fences.pop_front();
        }
    }

private:
    // The frame just presented may be drawn while the next one is made, and no other.
    static constexpr std::size_t kFramesAhead = 1;

    bool HasFences() const { return fence && clientWait && deleteSync; }

    // Until the device has drawn all before the fence, however long that takes: the frame is not given up on, as its
    // memory would not be either. Quitting waits for it too.
    void Wait(GLsync sync) const {
        constexpr GLuint64 kSliceNanoseconds = 100'000'000;
        for (GLbitfield flags = GL_SYNC_FLUSH_COMMANDS_BIT;; flags = 0) {
            if (clientWait(sync, flags, kSliceNanoseconds) != GL_TIMEOUT_EXPIRED) return;
        }
    }

    Finish finish = nullptr;
    PFNGLFENCESYNCPROC fence = nullptr;
    PFNGLCLIENTWAITSYNCPROC clientWait = nullptr;
    PFNGLDELETESYNCPROC deleteSync = nullptr;
    std::deque<GLsync> fences;
};

std::string Screen::GraphicsName() {
    SDL_RendererInfo info{};
    return current && SDL_GetRendererInfo(current->Device(), &info) == 0 ? info.name : "";
}

Display::Display(Kind kind, const std::string& title) {
    const bool isWindow = kind == Kind::Window;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!isWindow) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (isWindow && !DriverShowsWindows())) {
        throw Error("There is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }

    const Vec2 size = isWindow ? OpeningSize() : Screen::Size();
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = isWindow ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                              RoundToInt(size.y), flags | SDL_WINDOW_OPENGL);
    if (window)
        device = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (isWindow ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!device) throw Error(std::string("Cannot open an OpenGL window: ") + SDL_GetError());
    painter = std::make_unique<Painter>(device);
    inFlight = std::make_unique<FramesInFlight>();
    current = this;
}

Display::~Display() {
    current = nullptr;
    inFlight.reset();
    painter.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display& Display::Any() {
    return current ? *current : *new Display(Kind::Offscreen);
}

Rect Display::Letterboxed(Vec2 size) {
    const Vec2 room = size / Screen::Size();
    const Vec2 shown = glm::round(Screen::Size() * std::min(room.x, room.y));
    const Vec2 corner = glm::floor((size - shown) / 2.0f);
    return {corner, corner + shown};
}

void Display::Present() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    painter->Paint(Letterboxed({width, height}));
    SDL_RenderPresent(device);
    inFlight->Presented();
}

Image Display::Capture(int width, int height, const Camera* only) {
    SDL_Texture* target = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) throw Error(std::string("Cannot capture the screen: ") + SDL_GetError());
    Image image{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    SDL_SetRenderTarget(device, target);
    painter->Paint({{0, 0}, {width, height}}, only);
    SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), 4 * width);
    SDL_SetRenderTarget(device, nullptr);
    SDL_DestroyTexture(target);

    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        std::uint8_t* pixel = &image.pixels[i];
        if (pixel[3] == 0 || pixel[3] == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = std::min(pixel[channel] * 255 / pixel[3], 255);
    }
    return image;
}

int Display::DrawCalls() const {
    return painter->DrawCalls();
}

Vec2 Display::ToScreen(Vec2 windowPoint) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const Rect shown = Letterboxed({width, height});
    const Vec2 fraction = (windowPoint - shown.min) / glm::max(shown.Size(), 1.0f);
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

}  // namespace engine
