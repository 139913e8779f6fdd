// The whole game in a real window, side by side with a bare SDL loop: frame cost, logic time, start-up, memory and
// pacing. A frame's cost is timed with vsync off, so that it is the work and not the wait for the display; pacing, the
// frames a second of the programs as they run, is measured apart.
#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/BuildInfo.h"
#include "data/DataContainer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawList.h"
#include "engine/storage/Files.h"
#include "playscene/screen/PlaySceneHandler.h"
#include "support/Puzzle.h"
#include "support/StandIns.h"
#include "support/VirtualDisplay.h"
#include "ui/scene/Scene.h"

namespace {

using namespace std::chrono_literals;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

// The words of a file of /proc, whose size is not known before it is read.
std::vector<std::string> ProcessWords(pid_t pid, const char* file) {
    std::ifstream stream(fmt::format("/proc/{}/{}", pid, file));
    return {std::istream_iterator<std::string>(stream), {}};
}

// The machine's load over the last minute, which the frame's cost follows: the rasteriser's threads share the cores.
std::string LoadAverage() {
    std::ifstream stream("/proc/loadavg");
    std::string minute;
    stream >> minute;
    return minute;
}

double PeakMegabytes(pid_t pid) {
    const auto words = ProcessWords(pid, "status");
    return std::stod(*(std::ranges::find(words, "VmHWM:") + 1)) / 1024;
}

// Of one core, by all threads or by the main one.
double CpuPercentOver(std::chrono::seconds span, pid_t pid, const std::string& statFile = "stat") {
    const auto ticks = [&] {
        const auto words = ProcessWords(pid, statFile.c_str());
        return std::stod(words.at(13)) + std::stod(words.at(14));
    };
    const double before = ticks();
    std::this_thread::sleep_for(span);
    return (ticks() - before) * 100 / static_cast<double>(sysconf(_SC_CLK_TCK) * span.count());
}

// One of the two programs, started and running.
struct Launch {
    explicit Launch(bool isGame) {
        const std::string build = BuildInfo::kBuildDir;
        firstFrame = Milliseconds([&] {
            process.emplace(isGame ? std::vector<std::string>{build + "/lumora", "--data-dir", folder / "data"}
                                   : std::vector{build + "/bench/bare_loop"},
                            folder / "output");
            for (int wait = 0; wait < 10'000 && Output().find("first frame") == std::string::npos; ++wait)
                std::this_thread::sleep_for(1ms);
        });
    }
    std::string Output() const { return engine::ReadFile(folder / "output").value_or(""); }

    TempDir folder;
    std::optional<ChildProcess> process;
    double firstFrame = 0;
};

// Gives the bare loop's peak memory.
double MeasureProcesses(const VirtualDisplay& display) {
    std::vector<double> firstFrames[2];
    for (int run = 0; run < 14; ++run) firstFrames[run % 2].push_back(Launch(run % 2).firstFrame);
    const double bare = Quantile(firstFrames[0], 0.5), game = Quantile(firstFrames[1], 0.5);
    fmt::print("First frame:  game {:.0f} ms, bare {:.0f} ms, ratio {:.2f} (budget 2)\n", game, bare, game / bare);

    double barePeak = 0;
    for (const bool isGame : {false, true}) {
        Launch launch(isGame);
        const pid_t pid = launch.process->Pid();
        std::this_thread::sleep_for(6s);
        fmt::print("CPU, {}:    {:.0f}% of a core with the software rasteriser's threads, {:.0f}% on the main thread\n",
                   isGame ? "game" : "bare", CpuPercentOver(4s, pid),
                   CpuPercentOver(4s, pid, fmt::format("task/{}/stat", pid)));
        if (!isGame) barePeak = PeakMegabytes(pid);
        launch.process->Stop();
        for (const std::string& line : text::Split(launch.Output(), '\n')) {
            int frames = 0;
            double seconds = 0;
            if (std::sscanf(line.c_str(), "[info] Showed %d frames in %lf s", &frames, &seconds) == 2) {
                fmt::print("Pacing, {}: {} frames in {:.2f} s, {:.1f} a second (budget 60)\n", isGame ? "game" : "bare",
                           frames, seconds, frames / seconds);
            }
        }
    }

    const Launch hidden(true);
    std::this_thread::sleep_for(4s);
    display.HideWindow();
    std::this_thread::sleep_for(1s);
    fmt::print("CPU, hidden:  {:.1f}% of a core\n", CpuPercentOver(5s, hidden.process->Pid()));
    return barePeak;
}

// Draws the quads of the world as it stands with nothing but SDL calls, from textures of the same sizes.
class BareReplay {
public:
    explicit BareReplay(SDL_Renderer* device) : device(device) {}

    void Record() {
        batches.clear();
        list.Gather();
        for (const Camera* camera : Camera::All()) Keep(list.ForCamera(*camera, Screen::Size()));
        for (const engine::Canvas* canvas : engine::Canvas::All()) Keep(list.ForCanvas(*canvas, Screen::Size()));
    }

    void Present() {
        SDL_RenderClear(device);
        for (const engine::Batch& batch : batches) {
            const auto& first = batch.corners.front();
            SDL_RenderGeometryRaw(device, textures[batch.texture], &first.x, sizeof first,
                                  reinterpret_cast<const SDL_Color*>(&first.r), sizeof first, &first.u, sizeof first,
                                  static_cast<int>(batch.corners.size()), batch.indices.data(),
                                  static_cast<int>(batch.indices.size()), sizeof(int));
        }
        SDL_RenderPresent(device);
    }

private:
    void Keep(std::span<const engine::Batch> view) {
        for (const engine::Batch& batch : view) {
            batches.push_back(batch);
            if (!batch.texture || textures.contains(batch.texture)) continue;
            SDL_Texture* texture = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     batch.texture->Width(), batch.texture->Height());
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            textures[batch.texture] = texture;
        }
    }

    SDL_Renderer* device;
    engine::DrawList list;
    std::vector<engine::Batch> batches;
    std::map<engine::Texture*, SDL_Texture*> textures;
};

int HeaviestLevel() {
    std::pair<std::size_t, int> heaviest;
    for (const auto& package : Root::Data()->packages) {
        for (const auto& level : package->levels)
            heaviest = std::max(heaviest, {level->bubbles.size() + level->covers.size(), level->levelNumber + 1});
    }
    return heaviest.second;
}

// Every shot is given a colour that it lands beside, so that combos come thick and fast.
void PlayForCombos(Puzzle& game, int number) {
    game.Load({.number = number});
    for (int shot = 0; shot < 25 && !game.IsDecided(); ++shot) {
        const std::vector<Puzzle::Aim> aims = game.Aims();
        const Puzzle::Aim aim = aims.at(Random::Range(0, static_cast<int>(aims.size())));
        for (const BubbleHandler* neighbour : game.Ctrl().grid->GetNeighborBubbles(aim.cell.x, aim.cell.y)) {
            if (neighbour->Type() == BubbleType::Normal && neighbour->bubbleInfo->c < 6)
                game.SetQueue(BoardText::Of(*neighbour->bubbleInfo));
        }
        game.Shoot(aim.angle);
    }
}

// Leaves as a player does: a level under way is quit from the pause popup (and from its warning when there is one),
// and the popups that follow a lost level are closed, so that the attempt and its analytics stage end on the way.
void BackToMap(Puzzle& game) {
    if (!PlaySceneHandler::isProgressLevel) Scene::ChangeTo("LevelScene", {});
    const bool isOnMap = game.WaitUntil([&] {
        if (Scene::CurrentScene()->Name() == "LevelScene") return true;
        if (!Scene::IsPopupOpen()) {
            // The key rests for a moment after a level starts.
            if (PlaySceneHandler::isProgressLevel && !game.IsDecided()) game.Back();
        } else if (!Scene::IsPopupShowing() && !Scene::IsPopupClosing()) {
            const std::string popup = Scene::CurrentPopup()->Name();
            if (popup == "SettingPopup" || popup == "QuitLevelPopup") {
                game.Tap("btnQuit");
            } else {
                Scene::ClosePopup(popup, {});
            }
        }
        return false;
    });
    if (!isOnMap) throw std::runtime_error("The level could not be left for the map");
    game.Wait(2);
}

// The map, its popups, and levels on both backgrounds.
void Tour(Puzzle& game, int levels) {
    BackToMap(game);
    for (const char* popup : {"StorePopup", "LuckySpinPopup", "DailyPopup", "SettingPopup"}) {
        if (!Scene::IsPopupOpen(popup)) Scene::ShowPopup(popup, {}, {});
        while (game.Wait(1), Scene::IsPopupOpen()) Scene::ClosePopup(Scene::CurrentPopup()->Name(), {});
    }
    for (int level = 0; level < levels; ++level) PlayForCombos(game, 4 + level * 13);
}

void MeasureInProcess(double barePeak) {
    engine::Display display(engine::Display::Kind::Window, "Lumora");
    const auto audio = engine::AudioOutput::OpenDevice();
    Puzzle game({.number = 22}, {.deviceJson = kNoAdsDevice});
    const auto drawnFrame = [&] { World::Get().Step(Game::kStep, [&] { display.Present(); }); };

    game.runFrame = drawnFrame;
    Tour(game, 2);
    const double peak = PeakMegabytes(getpid());
    fmt::print("Peak memory:  game {:.0f} MB, bare {:.0f} MB, {:.0f} MB above (budget 120)\n", peak, barePeak,
               peak - barePeak);

    // With vsync on, every frame of either would last until the display's next refresh, whatever it cost.
    const auto setVsync = [&](bool isOn) {
        if (SDL_RenderSetVSync(display.Device(), isOn ? 1 : 0) != 0)
            throw std::runtime_error(std::string("Cannot switch vsync: ") + SDL_GetError());
    };
    setVsync(false);
    BareReplay bare(display.Device());
    std::vector<double> whole, floor;
    int drawCalls = 0;
    game.runFrame = [&] {
        if (game.Ctrl().scoreInfo->matchBubbles.empty()) return World::Get().Step(Game::kStep);
        whole.push_back(Milliseconds(drawnFrame));
        drawCalls = std::max(drawCalls, display.DrawCalls());
        bare.Record();
        floor.push_back(Milliseconds([&] { bare.Present(); }));
    };
    PlayForCombos(game, HeaviestLevel());
    setVsync(true);
    fmt::print(
        "Combo frame, unpaced:  game {:.2f} ms, bare {:.2f} ms, ratio {:.2f} (budget 1.5); 90th percentile {:.2f} ms "
        "against {:.2f} ms; fastest {:.2f} ms against {:.2f} ms; at most {} draw calls (budget 30); level {}, {} "
        "frames\n",
        Quantile(whole, 0.5), Quantile(floor, 0.5), Quantile(whole, 0.5) / Quantile(floor, 0.5), Quantile(whole, 0.9),
        Quantile(floor, 0.9), Quantile(whole, 0), Quantile(floor, 0), drawCalls, HeaviestLevel(), whole.size());

    std::vector<double> logic;
    game.runFrame = [&] { logic.push_back(Milliseconds([] { World::Get().Step(Game::kStep); })); };
    Tour(game, 22);
    fmt::print(
        "Game logic:   median {:.3f} ms (budget 0.3), 99.9th percentile {:.2f} ms (budget 2), worst {:.2f} ms; {} "
        "frames\n",
        Quantile(logic, 0.5), Quantile(logic, 0.999), Quantile(logic, 1), logic.size());
}

}  // namespace

int main() {
    const VirtualDisplay display;
    setenv("DISPLAY", text::Split(display.Environment(), '=').back().c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("ALSOFT_DRIVERS", "null", true);
    fmt::print("Load average: {} on {} cores at the start\n", LoadAverage(), std::thread::hardware_concurrency());
    MeasureInProcess(MeasureProcesses(display));
    fmt::print("Load average: {} at the end\n", LoadAverage());
}
