/*
 * Drives the world from one loop on the calling thread: Run takes the waiting SDL events, steps
 * the world by the time that has passed, shows the picture and sleeps until the next frame is due.
 * Handle turns events into engine input, and window events into pause and focus. While paused, the
 * loop waits for events instead of stepping. The world is held by reference and has to outlive the
 * host.
 */
#include "device/desktop/WindowHost.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <map>
#include <thread>

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace device {
namespace {

using namespace engine;
using SteadyClock = std::chrono::steady_clock;

// A hitch does not make the game jump further than this.
constexpr float kLongestFrame = 0.1f;
// The longest wait while paused. A signal to end puts no event of its own in the queue here, so
// this bounds how late the loop notices it.
constexpr int kPausedWakeMilliseconds = 250;

// Of a type that a signal handler may write. The handler does nothing else; the loop reads the
// flag before each round.
volatile std::sig_atomic_t wasToldToEnd = 0;

std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
    // Relies on the letters and the digits each being consecutive in Key, as they are in SDL: C is
    // two steps after A.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return after(Key::A, symbol.sym - SDLK_a);
    if (symbol.sym >= SDLK_0 && symbol.sym <= SDLK_9) return after(Key::Digit0, symbol.sym - SDLK_0);
    static const std::map<SDL_Keycode, Key> named{
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_TAB, Key::Tab},
        {SDLK_SPACE, Key::Space},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_LSHIFT, Key::Shift},
        {SDLK_RSHIFT, Key::Shift},
        {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},
        {SDLK_LALT, Key::Alt},
        {SDLK_RALT, Key::Alt},
    };
    const auto found = named.find(symbol.sym);
    return found != named.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym);
    // Held keys repeat for Backspace alone, so that holding it goes on deleting.
    if (!key || (event.repeat && key != Key::Backspace)) return;
    // A release first, so that the repeat arrives as a fresh press and not as a key that is
    // already down.
    if (event.repeat) Input::FeedKey(*key, false);
    Input::FeedKey(*key, event.state == SDL_PRESSED);
}

}  // namespace

WindowHost::WindowHost(World& world, const std::string& title) : world(world), display(Display::Kind::Window, title) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { wasToldToEnd = 1; });
    // A peer that hangs up must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
}

void WindowHost::Run() {
    const auto start = SteadyClock::now();
    auto lastFrame = start;
    auto nextFrame = start;
    int frames = 0;
    while (!world.IsQuitRequested() && !wasToldToEnd) {
        // Given no event to fill, SDL leaves the one that ended the wait in the queue, for the
        // loop below to take.
        if (world.IsPaused()) SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

        const auto now = SteadyClock::now();
        // The exchange also happens in paused rounds, so a long pause is not handed to the game as
        // one long frame when it resumes.
        const float seconds = std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
        // Asked again because the events just handled may have paused or resumed the world.
        if (world.IsPaused()) continue;
        world.Step(std::min(seconds, kLongestFrame), [this] { display.Present(); });
        if (++frames == 1) OnFirstFrame();

        // Where the monitor has not set the pace already.
        const auto period =
            std::chrono::duration_cast<SteadyClock::duration>(std::chrono::seconds(1)) / world.TargetFrameRate();
        // A late frame is made up for by the next few, as a steady rate needs; after a longer stall the count
        // starts afresh rather than rushing.
        constexpr int kFramesToMakeUp = 3;
        // At 60 frames a second the period is about 16.7 ms, so the schedule may lag by 50 ms at
        // most. A frame 40 ms late is caught up by shorter sleeps or none; after a stall of 500
        // ms, 50 are made up and the rest is dropped.
        nextFrame = std::max(nextFrame + period, SteadyClock::now() - kFramesToMakeUp * period);
        std::this_thread::sleep_until(nextFrame);
    }
    Log::Info(
        fmt::format("Showed {} frames in {:.2f} s", frames, std::chrono::duration<double>(lastFrame - start).count()));
    // Reached whichever way the loop ends, by the game's wish, the window or a signal.
    world.Quit();
}

// Finding a sound device can take a while, and the loading screen is silent.
void WindowHost::OnFirstFrame() {
    Log::Info("The first frame is on screen");
    // Empty until now, and for good if there is no device, which is why SetPaused tests it.
    audio = AudioOutput::OpenDevice();
    if (!audio) Log::Warning("There is no sound device; the game runs silently");
}

void WindowHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        // Just a request: the round under way is finished, and the loop's condition then ends it.
        case SDL_QUIT: return world.RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
        case SDL_MOUSEMOTION: return Input::FeedMove(display.ToScreen({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button)) {
                // The position goes first, so that the press lands where it happened even if no
                // motion event came before it.
                Input::FeedMove(display.ToScreen({event.button.x, event.button.y}));
                Input::FeedButton(*button, event.button.state == SDL_PRESSED);
            }
            return;
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        default: return;
    }
}

void WindowHost::HandleWindow(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetPaused(false);
        // Losing the focus does not pause: a window that is visible but not in front keeps
        // running.
        case SDL_WINDOWEVENT_FOCUS_GAINED: return world.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return world.SetFocus(false);
        default: return;
    }
}

void WindowHost::SetPaused(bool paused) {
    // Hiding a window can bring several events that mean the same; the later ones must not cancel
    // input or suspend the sound again.
    if (paused == world.IsPaused()) return;
    // While the window is away, the release of a held button may never arrive, so whatever is
    // pressed is called off before the world stops.
    if (paused) Input::FeedCancel();
    if (audio) audio->SetSuspended(paused);
    world.SetPaused(paused);
}

}  // namespace device
