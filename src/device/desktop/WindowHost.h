// Runs a world in a desktop window: feeds it the mouse, the keys and the window's fate, and paces its frames.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/draw/Display.h"
#include "engine/world/World.h"

union SDL_Event;

namespace device {

class WindowHost {
public:
    // Throws engine::Error when there is no display.
    WindowHost(engine::World& world, const std::string& title);

    // Until the window is closed, the process is told to end, or the game asks to quit. Without a sound device it stays
    // silent.
    void Run();

private:
    void OnFirstFrame();
    void Handle(const SDL_Event& event);
    void HandleWindow(int what);
    void SetPaused(bool paused);

    engine::World& world;
    engine::Display display;
    std::unique_ptr<engine::AudioOutput> audio;
};

}  // namespace device
