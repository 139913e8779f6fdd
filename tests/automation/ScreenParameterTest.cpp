// Every screen of the scene graph, opened by a driver through the real program with a parameter of every shape that
// JSON can give: the program keeps running, the log says what was wrong, and nothing is paid for a screen that lacks
// what it needs. And a change asked for while the game still loads, or while another change is under way, is either
// carried out or refused, never answered as done and then undone.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "app/BuildInfo.h"
#include "engine/storage/SettingsStore.h"
#include "support/AgentClient.h"
#include "support/MapGame.h"
#include "support/RunningProgram.h"
#include "support/VirtualDisplay.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::HasSubstr;
using testing::Not;

constexpr int kCoins = 500;

std::vector<std::string> ScreensOfTheSceneGraph() {
    std::ifstream file(std::filesystem::path(BuildInfo::kAssetsDir) / "Settings" / "SceneGraph.json");
    const Json graph = Json::parse(file, nullptr, false);
    std::vector<std::string> names;
    if (!graph.contains("uScenes")) return names;
    for (const Json& stage : graph["uScenes"]) {
        for (const char* kind : {"scenes", "popups"}) {
            for (const Json& name : stage[kind]) names.push_back(name);
        }
    }
    return names;
}

// What a driver may send as "param"; nothing stands for a command without it.
struct Shape {
    const char* name;
    std::optional<Json> param;
};

std::vector<Shape> Shapes() {
    Json nested = Json::array();
    // The request itself takes three levels, and the agent reads no deeper than 64.
    for (int level = 0; level < 60; ++level) nested = Json::array({nested});
    Json tooLong = Json::array();
    for (int element = 0; element < 12; ++element) tooLong.push_back(element % 2 == 0);
    return {
        {"absent", std::nullopt},
        {"null", nullptr},
        {"an empty object", Json::object()},
        {"an empty array", Json::array()},
        {"a text", "ClearPopup"},
        {"a number", 7},
        {"too long", tooLong},
        {"nested", nested},
        // A clear's five, without the level and the score that no driver can give.
        {"a clear without its level and score", Json::array({nullptr, nullptr, true, false, 2})},
    };
}

// The screens that need a parameter, and the shapes of it that they can take from a driver.
const std::map<std::string, std::set<std::string>, std::less<>>& NeedingAParameter() {
    static const std::map<std::string, std::set<std::string>, std::less<>> screens{
        {"PlayScene", {}},        {"ReadyPopup", {}},        {"ClearPopup", {}},
        {"FailPopup", {}},        {"ItemStorePopup", {}},    {"TutorialPopup", {}},
        {"ReadyRibbonPopup", {}}, {"OutOfBubblesPopup", {}}, {"ContinuePopup", {"a number"}},
    };
    return screens;
}

bool IsFault(const std::string& screen, const std::string& shape) {
    const auto found = NeedingAParameter().find(screen);
    return found != NeedingAParameter().end() && !found->second.contains(shape);
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The program on the map of a player who has cleared ten levels, with nineteen stars counted into the star box: one
// short of a full box.
// With `withAds`, interstitials are at hand, and each completed one counts towards the ads-free offer.
class OnTheMap {
public:
    explicit OnTheMap(bool withAds = false)
        : levels(20),
          port(AgentClient::FreePort()),
          client(port),
          program({"--automation", fmt::format("127.0.0.1:{}", port), "--resources", levels.folder.Path().string()},
                  [withAds](const std::filesystem::path& data) {
                      if (withAds) std::ofstream(data / "device.json") << "{}";
                      engine::SettingsStore store;
                      store.Open(data / "settings.db");
                      StoreProgress(store, {.cleared = 9, .coins = kCoins});
                      store.SetString("level9", R"({"locked":false,"isClear":true,"starCount":1})");
                      store.SetString("level10", R"({"locked":false})");
                      store.SetString("package1", R"({"locked":false})");
                      store.SetString("user", R"({"showStarterPack":true,"useStarCount":19})");
                      store.Save();
                  }) {}

    bool IsReady() {
        return VirtualDisplay::Eventually([&] { return client.IsAlive(); }, 60) &&
               VirtualDisplay::Eventually([&] { return Call("Scene", "CurrentScene") == "LevelScene"; }, 60);
    }
    std::string Call(const std::string& type, const std::string& method, const Json& more = Json::object()) const {
        Json params{{"class", type}, {"method", method}};
        params.update(more);
        const Json reply = client.Action("CallStatic", params);
        return reply.is_object() && reply["value"].is_string() ? reply["value"].get<std::string>() : "";
    }
    int Coins() const {
        const std::string coins = Call("Tarnwell.Wallet", "GetItemCount", {{"p1", "coin"}});
        return coins.empty() ? -1 : std::stoi(coins);
    }
    // Gives the screen time to go through its opening, then closes every popup and goes back to the map.
    bool Settle() {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return VirtualDisplay::Eventually(
            [&] {
                if (!program.IsRunning()) return true;
                if (!Call("Scene", "CurrentPopup").empty()) {
                    client.Action("ClosePopup");
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    return false;
                }
                if (Call("Scene", "CurrentScene") != "LevelScene") {
                    client.Action("ChangeScene", {{"scene", "LevelScene"}});
                    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                    return false;
                }
                return TakesScreenCommands();
            },
            30);
    }
    // No change is under way: a name that the agent does not know is refused for that, and not for the change.
    bool TakesScreenCommands() const {
        return client.Action("ChangeScene", {{"scene", "NoSuchScene"}})["value"] == "'NoSuchScene' scene not found." &&
               Call("Scene", "IsChangingScene") == "False";
    }

    MadeUpLevels levels;
    int port;
    AgentClient client;
    RunningProgram program;
};

class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, TakesAParameterOfAnyShapeFromADriverAndPaysNothingForIt) {
    const std::string& screen = GetParam();
    OnTheMap game;
    ASSERT_TRUE(game.IsReady()) << game.program.Output();
    ASSERT_EQ(game.Coins(), kCoins);

    struct Case {
        std::string what;
        Json command;
        bool isFault;
    };
    std::vector<Case> cases;
    if (screen.ends_with("Popup")) {
        cases.push_back({"OpenPopup", {{"popup", screen}}, IsFault(screen, "absent")});
    }
    for (const Shape& shape : Shapes()) {
        Json params{{"scene", screen}};
        if (shape.param) params["param"] = *shape.param;
        cases.push_back({fmt::format("ChangeScene with {}", shape.name), params, IsFault(screen, shape.name)});
    }

    const std::string complaint = screen + " was opened without";
    for (const Case& test : cases) {
        const std::string before = game.program.LogFile();
        const Json reply =
            game.client.Action(test.what.starts_with("Open") ? "OpenPopup" : "ChangeScene", test.command);
        ASSERT_TRUE(game.Settle()) << test.what;
        ASSERT_TRUE(game.program.IsRunning()) << test.what << "\n" << game.program.Output();
        EXPECT_EQ(reply["status"], "0") << test.what << ": " << reply.dump();

        const std::string logged = game.program.LogFile().substr(before.size());
        if (test.isFault) EXPECT_THAT(logged, HasSubstr(complaint)) << test.what;
        // Also the level that a driver takes the game from to the map ends its analytics stage on the way.
        EXPECT_EQ(Count(logged, "[exception]"), 0) << test.what << "\n" << logged;
        EXPECT_EQ(game.Coins(), kCoins) << test.what;
    }
    EXPECT_EQ(game.program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(SceneGraph, EveryScreen, testing::ValuesIn(ScreensOfTheSceneGraph()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The editor's first screen chooses no level, so the screens of a level have none to stand in for a missing one: the
// popups close, and the play screen shows none.
TEST(InTheEditor, AScreenOfALevelOpenedWithoutOneSaysSo) {
    const int port = AgentClient::FreePort();
    const AgentClient client(port);
    RunningProgram program({"--editor", "--automation", fmt::format("127.0.0.1:{}", port)});
    const auto call = [&](const std::string& method) {
        const Json reply = client.Action("CallStatic", {{"class", "Scene"}, {"method", method}});
        return reply.is_object() ? reply["value"] : Json();
    };
    ASSERT_TRUE(VirtualDisplay::Eventually([&] { return client.IsAlive() && call("CurrentScene") == "EditScene"; }, 60))
        << program.Output();

    for (const char* screen : {"ReadyPopup", "FailPopup", "ContinuePopup", "OutOfBubblesPopup", "ReadyRibbonPopup",
                               "ClearPopup", "PlayScene"}) {
        const std::string before = program.LogFile();
        EXPECT_EQ(client.Action("ChangeScene", {{"scene", screen}})["status"], "0") << screen;
        EXPECT_TRUE(VirtualDisplay::Eventually(
            [&] { return call("CurrentPopup") == "" && program.LogFile().size() > before.size(); }, 10))
            << screen;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_TRUE(program.IsRunning()) << screen << "\n" << program.Output();
        const std::string logged = program.LogFile().substr(before.size());
        EXPECT_THAT(logged, HasSubstr(std::string(screen) + " was opened without")) << logged;
        EXPECT_THAT(logged, Not(HasSubstr("[exception]"))) << logged;
    }
    EXPECT_EQ(call("CurrentScene"), "PlayScene");
    EXPECT_EQ(program.Stop(), 0);
}

// A newcomer's game opens on the play screen once it has loaded. A change to the map asked for from the moment the
// agent answers is refused while the screens load, and the first change answered as done is where the game stays.
TEST(AChangeAskedWhileTheGameLoads, IsRefusedUntilItCanHold) {
    constexpr int kTrials = 3;
    for (int trial = 0; trial < kTrials; ++trial) {
        const int port = AgentClient::FreePort();
        const AgentClient client(port);
        RunningProgram program({"--automation", fmt::format("127.0.0.1:{}", port)});
        ASSERT_TRUE(VirtualDisplay::Eventually([&] { return client.IsAlive(); }, 60)) << program.Output();

        int refusals = 0;
        Json reply;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((reply = client.Action("ChangeScene", {{"scene", "LevelScene"}}))["status"] == "13" &&
               std::chrono::steady_clock::now() < deadline) {
            EXPECT_THAT(reply["value"].get<std::string>(), HasSubstr("still loading")) << trial;
            ++refusals;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_EQ(reply["status"], "0") << trial << ": " << reply.dump();
        RecordProperty(fmt::format("refusals{}", trial), refusals);

        const auto scene = [&] {
            return client.Action("CallStatic", {{"class", "Scene"}, {"method", "CurrentScene"}});
        };
        ASSERT_TRUE(VirtualDisplay::Eventually([&] { return scene()["value"] == "LevelScene"; }, 30)) << trial;
        // Longer than a whole scene change, and than the loading screen's least time.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        EXPECT_EQ(scene()["value"], "LevelScene") << trial << ", after " << refusals << " refusals";
        EXPECT_THAT(program.LogFile(), Not(HasSubstr("Root must be one"))) << trial;
        EXPECT_TRUE(program.IsRunning());
    }
}

// Screen commands sent back to back, each at once after the other's reply, from the map with the store open.
struct Command {
    std::string action;
    Json params = Json::object();
};

// The scene that a command answered as done leaves standing; none for the popups. A stage of its own opens on the
// map for a player who has cleared a level.
std::optional<std::string> SceneOf(const Command& command) {
    if (command.action == "LoadLevel") return "LevelScene";
    if (command.action != "ChangeScene") return std::nullopt;
    const std::string scene = command.params.value("scene", "");
    if (scene.ends_with("Popup") && !command.params.contains("engineScene")) return std::nullopt;
    return scene;
}

Command StageChange(const char* scene) {
    return {"ChangeScene", {{"scene", scene}, {"engineScene", "Play"}}};
}

Command Change(const char* scene) {
    return {"ChangeScene", {{"scene", scene}}};
}

class ScreenCommands : public OnTheMap {
public:
    using OnTheMap::OnTheMap;

    // The map with the store open above it, and nothing else.
    bool IsInTheStore() {
        if (!IsReady() || !Settle()) return false;
        return VirtualDisplay::Eventually(
            [&] { return client.Action("OpenPopup", {{"popup", "StorePopup"}})["value"] == "StorePopup"; }, 30);
    }

    // Sends it; with `persist`, again at once for as long as it is refused. Every reply says done or refused.
    bool Send(const Command& command, bool persist) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (true) {
            const Json reply = client.Action(command.action, command.params);
            EXPECT_TRUE(reply["status"] == "0" || reply["status"] == "13") << command.action << ": " << reply.dump();
            if (reply["status"] == "13") {
                EXPECT_THAT(
                    reply["value"].get<std::string>(),
                    testing::AnyOf(HasSubstr("under way"), HasSubstr("still loading"), HasSubstr("is open already")))
                    << command.action;
            }
            const bool isDone = reply["status"] == "0" && reply["value"] != "Popup Open failed";
            if (isDone || !persist || std::chrono::steady_clock::now() > deadline) return isDone;
        }
    }

    // Sends them all and gives the scene that the last one answered as done leaves standing.
    std::string Run(const std::vector<Command>& commands, bool persist) {
        std::string expected = Call("Scene", "CurrentScene");
        for (const Command& command : commands) {
            if (Send(command, persist)) expected = SceneOf(command).value_or(expected);
        }
        return expected;
    }

    // A scene is up, nothing changes it, and the agent takes screen commands again.
    bool IsSettled() {
        int quiet = 0;
        return VirtualDisplay::Eventually(
            [&] {
                if (!program.IsRunning()) return true;
                const bool isQuiet = TakesScreenCommands() && !Call("Scene", "CurrentScene").empty() &&
                                     Call("Scene", "IsChangingEngineScene") == "False";
                quiet = isQuiet ? quiet + 1 : 0;
                if (quiet < 3) std::this_thread::sleep_for(std::chrono::milliseconds(300));
                return quiet >= 3;
            },
            180);
    }

    // No assertion and no other exception entry since `before`; what led to the first of them, and its trace.
    void ExpectACleanLog(const std::string& before, const std::string& what) const {
        std::istringstream logged(program.LogFile().substr(before.size()));
        std::vector<std::string> lines;
        for (std::string line; std::getline(logged, line);) lines.push_back(line);
        const auto first =
            std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("[exception]"); });
        const auto count =
            std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("[exception]"); });
        std::string context;
        for (auto line = first - std::min<std::ptrdiff_t>(first - lines.begin(), 30);
             line != lines.end() && line < first + 12; ++line) {
            context += *line + "\n";
        }
        EXPECT_EQ(count, 0) << what << ":\n" << context;
    }
};

struct Sequence {
    const char* name;
    std::vector<Command> commands;
    // Each command is sent again until it is taken, so that every one of them is carried out.
    bool persist = false;
    bool withAds = false;
};

class SentBackToBack : public testing::TestWithParam<Sequence> {};

TEST_P(SentBackToBack, LeaveTheSceneOfTheLastOneAnsweredAsDoneAndNoAssertion) {
    const Sequence& sequence = GetParam();
    ScreenCommands game(sequence.withAds);
    ASSERT_TRUE(game.IsInTheStore()) << game.program.Output();

    const std::string before = game.program.LogFile();
    const std::string expected = game.Run(sequence.commands, sequence.persist);
    ASSERT_TRUE(game.IsSettled()) << game.program.Output();
    ASSERT_TRUE(game.program.IsRunning()) << game.program.Output();
    EXPECT_EQ(game.Call("Scene", "CurrentScene"), expected);
    game.ExpectACleanLog(before, sequence.name);
    EXPECT_EQ(game.program.Stop(), 0);
}

std::vector<Sequence> Sequences() {
    std::vector<Command> alternating;
    for (int change = 0; change < 10; ++change)
        alternating.push_back(StageChange(change % 2 ? "LevelScene" : "PlayScene"));
    return {
        {"TwoStageChanges", {StageChange("LevelScene"), StageChange("PlayScene")}},
        {"AStageChangeThenAChange", {StageChange("PlayScene"), Change("LevelScene")}},
        {"AChangeThenALoad", {Change("PlayScene"), {"LoadLevel", {{"name", "Loading"}}}}},
        {"TenAlternatingStageChanges", alternating},
        // The level left for the map, and another one started: its analytics stage was ended on the way.
        {"ALevelLeftByAChange", {Change("PlayScene"), Change("LevelScene"), Change("PlayScene")}, true},
        {"ALevelLeftWithItsStage", {Change("PlayScene"), {"LoadLevel", {{"name", "Play"}}}, Change("PlayScene")}, true},
        // The second interstitial, shown as the map is left, brings the ads-free offer while the stage is replaced:
        // it goes with the old stage, and the popups of the new one open and close as if it had never been.
        {"PopupsAfterAnOfferThatWentWithItsStage",
         {StageChange("LevelScene"),
          StageChange("LevelScene"),
          StageChange("LevelScene"),
          StageChange("LevelScene"),
          {"OpenPopup", {{"popup", "StorePopup"}}},
          {"ClosePopup"}},
         true,
         true},
    };
}

INSTANTIATE_TEST_SUITE_P(ScreenCommands, SentBackToBack, testing::ValuesIn(Sequences()),
                         [](const testing::TestParamInfo<Sequence>& info) { return info.param.name; });

// Two hundred screen commands of every kind, drawn with a fixed seed and sent back to back.
class ABurst : public testing::TestWithParam<unsigned> {};

TEST_P(ABurst, LeavesTheSceneOfTheLastOneAnsweredAsDoneAndNoAssertion) {
    const std::vector<Command> kinds{
        Change("LevelScene"),
        Change("PlayScene"),
        StageChange("LevelScene"),
        StageChange("PlayScene"),
        {"LoadLevel", {{"name", "Play"}}},
        {"LoadLevel", {{"name", "Loading"}}},
        {"OpenPopup", {{"popup", "StorePopup"}}},
        {"OpenPopup", {{"popup", "SettingPopup"}}},
        Change("StorePopup"),
        {"ClosePopup"},
    };
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<std::size_t> pick(0, kinds.size() - 1);
    std::vector<Command> commands;
    for (int count = 0; count < 200; ++count) commands.push_back(kinds[pick(random)]);

    ScreenCommands game;
    ASSERT_TRUE(game.IsInTheStore()) << game.program.Output();
    const std::string before = game.program.LogFile();
    const std::string expected = game.Run(commands, false);
    ASSERT_TRUE(game.IsSettled()) << game.program.Output();
    ASSERT_TRUE(game.program.IsRunning()) << game.program.Output();
    EXPECT_EQ(game.Call("Scene", "CurrentScene"), expected);
    game.ExpectACleanLog(before, "the burst");
    EXPECT_EQ(game.program.Stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeded, ABurst, testing::Values(1u, 2u, 3u));

}  // namespace
