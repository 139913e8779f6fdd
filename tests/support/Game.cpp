/*
 * Runs the whole app inside a test, frame by frame on a simulated clock, and lets the test find
 * nodes, feed input and look at the log. Input is queued through Input and takes effect in the
 * frame that Step runs next, so the input methods end in a step. The log is collected from before
 * the app is made until after it is gone, and then checked against what the test expected or
 * allowed. Clock, log listener and input are shared by the process, so one Game should live at a
 * time.
 */
#include "support/Game.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <span>

#include "app/App.h"
#include "app/BuildInfo.h"
#include "app/Stages.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/draw/Display.h"
#include "engine/storage/Files.h"
#include "ui/scene/SceneState.h"

namespace {

bool Contains(std::string_view whole, std::string_view part) {
    return whole.find(part) != std::string_view::npos;
}

// The first active node below `within` that the steps lead to, each at any depth below the one before.
Node* Descend(const std::vector<Node*>& within, std::span<const std::string> steps) {
    // Searches depth first and passes over inactive or doomed nodes with everything below them.
    // For "Alert/btnPositive", a node named Alert uses up the first step, so its children are
    // searched for "btnPositive" alone; below any other node both steps are still open. A branch
    // that leads nowhere is left for the next sibling.
    for (Node* node : within) {
        if (!node->IsActive() || node->IsDoomed()) continue;
        const bool isStep = node->Name() == steps.front();
        if (isStep && steps.size() == 1) return node;
        if (Node* found = Descend(node->Children(), steps.subspan(isStep ? 1 : 0))) return found;
    }
    return nullptr;
}

}  // namespace

Game::Game(const GameSetup& setup)
    : dataDir(setup.dataDir.empty() ? freshDir.Path() : setup.dataDir), expected(setup.expectedLogs) {
    // LUMORA_LOG=1 shows the whole log of a test.
    Log::SetEchoThreshold(std::getenv("LUMORA_LOG") ? engine::Severity::Info : engine::Severity::Exception);
    Log::SetListener(
        [this](engine::Severity severity, std::string_view entry) { log.push_back({severity, std::string(entry)}); });
    // The clock and device.json have to be in place before the App is made, so that it starts from
    // them.
    Clock::Simulate(setup.now, TimeSpan::FromHours(1));
    if (!setup.deviceJson.empty() && !engine::WriteFile(dataDir / "device.json", setup.deviceJson)) {
        throw engine::Error("Cannot write device.json");
    }

    app = std::make_unique<App>(device::LaunchOptions{
        .dataDir = dataDir,
        .assetsDir = setup.assetsDir.empty() ? BuildInfo::kAssetsDir : setup.assetsDir,
        .bakedDir = BuildInfo::kBakedDir,
        .resourcesDir = setup.resourcesDir,
        .linkOpener = setup.linkOpener,
        .screenWidth = setup.width,
        .screenHeight = setup.height,
        .seed = setup.seed,
        .editor = setup.editor,
        .automation = setup.automation,
    });
    // Subscribed under this, the key by which the destructor unsubscribes.
    AudioPlayer::OnAnyPlay().SubscribeStatic([this](AudioPlayer& player) { ++played[player.ClipName()]; }, this);
    // Runs before the boot below, so that the boot sees the changed settings.
    if (setup.prepare) setup.prepare(Settings());

    if (setup.boot == Boot::Registered) RegisterGame();
    // NoWait returns straight after the boot, while FirstScreen goes on to run frames until the
    // first scene has been entered.
    if (setup.boot == Boot::NoWait || setup.boot == Boot::FirstScreen) app->Boot();
    if (setup.boot == Boot::FirstScreen) {
        EXPECT_TRUE(WaitUntil([] { return SceneState::Get().hasEnteredFirstScene; })) << "The first screen never came";
    }
}

// The app goes first, while the listeners that capture this are still in place, so entries written
// during its shutdown are recorded too. The log is checked last, when it is complete.
Game::~Game() {
    app.reset();
    AudioPlayer::OnAnyPlay().UnsubscribeStatic(this);
    Log::SetListener({});
    CheckLog();
}

// Fails the test for entries of severity Error or above that contain no expected or allowed part,
// reporting the first five at most. An expected part must also have been logged at least once; an
// allowed one may be absent.
void Game::CheckLog() const {
    constexpr int kMostReported = 5;
    int unexpected = 0;
    for (const Entry& entry : log) {
        const auto explains = [&](const std::string& part) { return Contains(entry.text, part); };
        if (entry.severity < engine::Severity::Error || std::ranges::any_of(expected, explains) ||
            std::ranges::any_of(allowed, explains))
            continue;
        if (++unexpected <= kMostReported) ADD_FAILURE() << "Unexpected log entry: " << entry.text;
    }
    for (const std::string& part : expected) EXPECT_GT(Logged(part), 0) << "Never logged: " << part;
}

void Game::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) runFrame();
}

void Game::Wait(float seconds) {
    // Rounds up to whole frames. The 0.01 keeps a rounding error from adding one: 3.0001 frames
    // become 3, while 3.2 become 4.
    Step(static_cast<int>(std::ceil(seconds / kStep - 0.01f)));
}

// Tests the condition before the first frame and again after the last, so a condition that already
// holds costs no frame, and a timeout of 0 still tests once.
bool Game::WaitUntil(const std::function<bool()>& condition, float timeout) {
    for (int framesLeft = RoundToInt(timeout / kStep); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Game::Pause() {
    app->World().SetPaused(true);
}
void Game::Resume() {
    app->World().SetPaused(false);
}

Node* Game::Find(std::string_view path) const {
    return Descend(app->World().Roots(), text::Split(path, '/'));
}

Node& Game::Get(std::string_view path) const {
    Node* node = Find(path);
    if (!node) throw engine::Error(fmt::format("Nothing called '{}' is showing", path));
    return *node;
}

std::string Game::Text(std::string_view path) const {
    const Label* label = Get(path).FindBelow<Label>();
    if (!label) throw engine::Error(fmt::format("'{}' has no label", path));
    return label->Text();
}

// A canvas node knows its area on the screen and needs no camera. Others are aimed at by the
// centre of their hit box, or by their position when they have none.
Vec2 Game::ScreenPoint(Node& node) const {
    if (const auto* rect = node.Find<engine::CanvasRect>()) return rect->ScreenArea().Center();
    const auto* box = node.Find<HitBox>();
    return ScreenPoint(node, box ? box->Bounds().Center() : Vec2(node.Position()));
}

Vec2 Game::ScreenPoint(const Node& seenWith, Vec2 worldPoint) const {
    const std::vector<Camera*> cameras = Camera::All();
    // Goes from the last camera to the first and takes the first that sees the node.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->Sees(seenWith)) return (*camera)->WorldToScreen(worldPoint);
    }
    throw engine::Error("No camera sees " + seenWith.Path());
}

void Game::Press(Vec2 screenPoint, MouseButton button) {
    // The move comes before the button, so that the press lands on this point and not where the
    // pointer was.
    Input::FeedMove(screenPoint);
    Input::FeedButton(button, true);
    Step();
}

void Game::MoveTo(Vec2 screenPoint) {
    Input::FeedMove(screenPoint);
    Step();
}

void Game::Release(MouseButton button) {
    Input::FeedButton(button, false);
    Step();
}

// Takes three frames: the press, one with the button held, and the release.
void Game::TapAt(Vec2 screenPoint, MouseButton button) {
    Press(screenPoint, button);
    Step();
    Release(button);
}

void Game::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // At least one move, so that a drag of 0 seconds still reaches its end and nothing is divided
    // by zero. Over four frames the pointer goes 25, 50, 75 and 100 percent of the way.
    const int frames = std::max(RoundToInt(seconds / kStep), 1);
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release();
}

void Game::HoldKey(Key key, bool isDown) {
    Input::FeedKey(key, isDown);
    Step();
}

void Game::PressKey(Key key) {
    HoldKey(key, true);
    HoldKey(key, false);
}

void Game::Type(std::string typed) {
    Input::FeedText(std::move(typed));
    Step();
}

int Game::Logged(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(log, [part](const Entry& entry) { return Contains(entry.text, part); }));
}

void Game::ExpectLog(std::string part) {
    expected.push_back(std::move(part));
}
void Game::AllowLog(std::string part) {
    allowed.push_back(std::move(part));
}

// Uses find, so asking about a clip that was not played gives 0 and adds no entry.
int Game::Played(std::string_view clip) const {
    const auto found = played.find(clip);
    return found != played.end() ? found->second : 0;
}

engine::Image Game::Capture() {
    return engine::Display::Any().Capture(Screen::Width(), Screen::Height());
}

std::filesystem::path Game::Screenshot(const std::string& name) {
    const auto file = std::filesystem::path(BuildInfo::kBuildDir) / "screenshots" / (name + ".png");
    // Made from the file's parent, so a name may contain folders.
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(Capture().SavePng(file)) << file;
    return file;
}

// Runs the function in a forked child, so that it may end its process without ending the tests.
// Output is flushed first, or the child would inherit the buffered text and write it a second
// time.
void RunApart(const std::function<void()>& run) {
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EXPECT_NO_THROW(run());
        // The child must not return into the test runner, so it ends here with 1 if a check failed
        // and 0 otherwise.
        Crash();
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal also has a status other than 0.
    EXPECT_EQ(status, 0) << "The run in the child process failed";
}

// Ends the process at once: _exit runs no destructors and no exit handlers, so a running Game gets
// no orderly shutdown. It does not flush the streams either, hence the flush before it.
void Crash() {
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}
