// The one test harness: the real game, headless, at a fixed step, with a fresh data folder, a seed and a simulated
// clock (local time is UTC+1). It taps and waits as a player does. A logged error or exception that the test did not
// expect fails it. The game's statics are never reset, so a process holds one Game; see RunApart for restarts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Vocabulary.h"
#include "support/TempDir.h"

class App;

enum class Boot {
    // Runs until the first screen has been entered.
    FirstScreen,
    // Asks for the first stage and returns before the first frame.
    NoWait,
    // The game's templates and stages are registered, and nothing is loaded.
    Registered,
    // Only the engine and the device.
    EngineOnly,
};

struct GameSetup {
    Boot boot = Boot::FirstScreen;
    // Empty for a fresh one.
    std::filesystem::path dataDir;
    // Fills the settings store before the game starts.
    std::function<void(engine::SettingsStore&)> prepare;
    // The text of device.json.
    std::string deviceJson;
    // A Wednesday.
    DateTime now{2026, 3, 4, 12, 0, 0};
    std::uint64_t seed = 1;
    int width = 640;
    int height = 1136;
    std::filesystem::path assetsDir;
    std::filesystem::path resourcesDir;
    bool editor = false;
    std::optional<std::string> automation;
    // The program that links go to; empty to only log them.
    std::string linkOpener;
    // Parts of the errors and exceptions that are logged on purpose while it starts.
    std::vector<std::string> expectedLogs;
};

class Game {
public:
    static constexpr float kStep = 1.0f / 60;

    explicit Game(const GameSetup& setup = {});
    // Quits as closing the window does, then checks the log.
    ~Game();

    // Runs each frame; a benchmark replaces it to draw or to measure.
    std::function<void()> runFrame = [] { World::Get().Step(kStep); };

    void Step(int frames = 1);
    // Real seconds.
    void Wait(float seconds);
    // Steps until the condition holds; false when it never did.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float timeout = 30);
    // Moves the wall clock without running a frame.
    void SkipTime(TimeSpan span) { Clock::Set(Clock::Now() + span); }
    void Pause();
    void Resume();

    // Active nodes, by name or by a path whose steps may skip levels: "ClearPopup/btnNext". Get() throws without one.
    Node* Find(std::string_view path) const;
    Node& Get(std::string_view path) const;
    bool Shows(std::string_view path) const { return Find(path) != nullptr; }
    // Of the first label at or below that node.
    std::string Text(std::string_view path) const;

    // Where a node's touch box, or the node, appears on the screen, and where a world point does through its camera.
    Vec2 ScreenPoint(Node& node) const;
    Vec2 ScreenPoint(const Node& seenWith, Vec2 worldPoint) const;

    // Real pointer and key input; each call runs the frames that deliver it.
    void Press(Vec2 screenPoint, MouseButton button = MouseButton::Left);
    void MoveTo(Vec2 screenPoint);
    void Release(MouseButton button = MouseButton::Left);
    void TapAt(Vec2 screenPoint, MouseButton button = MouseButton::Left);
    void Tap(Node& node) { TapAt(ScreenPoint(node)); }
    void Tap(std::string_view path) { Tap(Get(path)); }
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    void HoldKey(Key key, bool isDown);
    void PressKey(Key key);
    void Back() { PressKey(Key::Escape); }
    void Type(std::string typed);

    // Entries of any severity that contain the text.
    int Logged(std::string_view part) const;
    // An error or exception containing the text must be logged before the end, and then does not fail the test.
    void ExpectLog(std::string part);
    // The same, but it need not come.
    void AllowLog(std::string part);
    // How often a clip has been started.
    int Played(std::string_view clip) const;

    // Draws the screen as it is now. Screenshot() writes <build>/screenshots/<name>.png and gives the path.
    engine::Image Capture();
    std::filesystem::path Screenshot(const std::string& name);

    const std::filesystem::path& DataDir() const { return dataDir; }

private:
    struct Entry {
        engine::Severity severity;
        std::string text;
    };

    void CheckLog() const;

    TempDir freshDir;
    std::filesystem::path dataDir;
    std::vector<Entry> log;
    std::vector<std::string> expected;
    // The ads manager writes this progress note to the error log whenever it requests an interstitial.
    std::vector<std::string> allowed{"show full1 ="};
    std::map<std::string, int, std::less<>> played;
    std::unique_ptr<App> app;
};

// Runs `run` in a child process and takes over its failures, so that one test can start the game several times on one
// data folder. Call it before this process has made a Game. It may end with Crash().
void RunApart(const std::function<void()>& run);
// Ends a RunApart at once, as a kill would: nothing more is saved.
[[noreturn]] void Crash();
