// One run of the game on a desktop, without the window: the data folder, the world and the device. Whoever owns it
// steps the world.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/Device.h"
#include "engine/world/World.h"

class App {
public:
    // Throws engine::Error, with a message for the player, when the options or the data folder cannot be used.
    explicit App(const device::LaunchOptions& options);
    // Quits, if that has not happened yet.
    ~App();

    // Registers the game and asks for its first stage. With `--automation` the test agent listens from here on.
    void Boot();

    engine::World& World() { return *world; }
    // What the process should exit with once the world has stopped: 0, or 1 when `--automation` asked for the agent
    // and it could not listen.
    int ExitStatus() const { return exitStatus; }

private:
    class FolderLock;

    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<device::Device> device;
    std::unique_ptr<engine::World> world;
    std::optional<std::string> automation;
    int exitStatus = 0;
};
