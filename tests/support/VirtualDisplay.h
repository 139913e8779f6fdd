// An X server without a screen, on which real programs are run, clicked and looked at.

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Vocabulary.h"
#include "support/TempDir.h"

// A child process that is stopped when this goes.
class ChildProcess {
public:
    // Both of its outputs go to the file.
    ChildProcess(std::vector<std::string> command, const std::filesystem::path& output);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Stop(); }

    // Asks it to end, and gives its exit code; -1 when a signal ended it.
    int Stop();
    pid_t Pid() const { return pid; }

private:
    pid_t pid = 0;
};

class VirtualDisplay {
public:
    // Throws when Xvfb does not start.
    VirtualDisplay();

    // Polls in real time; false when the condition never held.
    [[nodiscard]] static bool Eventually(const std::function<bool()>& condition, float timeout = 60);

    // The variable that sends a program here, as `env` takes it.
    std::string Environment() const { return "DISPLAY=:" + number; }
    // Waits for the window, to which the points below then refer, in pixels from its lower left.
    void Attach(const std::string& title);
    Vec2 WindowSize() const { return size; }

    void Press(Vec2 point) const;
    void Release() const { Xdotool("mouseup 1"); }
    // As minimising does, which needs a window manager.
    void HideWindow() const;
    Color PixelAt(Vec2 point) const;

private:
    std::string Xdotool(const std::string& arguments) const;
    glm::ivec2 OnDisplay(Vec2 point) const;

    TempDir folder;
    ChildProcess server;
    std::string number;
    Vec2 corner{0};
    Vec2 size{0};
};
