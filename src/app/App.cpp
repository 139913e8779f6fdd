#include "app/App.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <random>

#include "app/ErrorLine.h"
#include "app/Stages.h"
#include "automation/transport/Server.h"
#include "data/profile/Profile.h"
#include "device/desktop/DesktopServices.h"
#include "engine/Vocabulary.h"
#include "engine/storage/Files.h"
#include "ui/kit/AlertLook.h"

namespace fs = std::filesystem;

namespace {

// The exit status of a run whose test agent could not listen where the command line asked.
constexpr int kCannotListen = 1;

}  // namespace

// Keeps a second instance out of the data folder. The system lets go of it however the process ends.
class App::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        // A link under the lock's name is replaced, so that nothing is made or locked where it points.
        file = engine::OpenOwnFile(folder / "lumora.lock", O_RDWR | O_CREAT, 0600);
        if (file < 0) {
            throw engine::Error(fmt::format("Cannot write to the data folder {}: {}", folder.string(),
                                            error ? error.message() : std::strerror(errno)));
        }
        if (flock(file, LOCK_EX | LOCK_NB) != 0) {
            close(file);
            throw engine::Error("Lumora is already running on the data folder " + folder.string());
        }
    }
    ~FolderLock() { close(file); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file;
};

App::App(const device::LaunchOptions& options)
    : lock(std::make_unique<FolderLock>(options.dataDir)), automation(options.automation) {
    device::DeviceConfig config = device::DeviceConfig::Load(options.dataDir / "device.json");
    Log::OpenFile(options.dataDir / "lumora.log");
    Screen::SetSize(options.screenWidth, options.screenHeight);
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.now) Clock::Set(*options.now);
    Resources::SetFolders({options.resourcesDir, options.bakedDir, options.assetsDir / "Settings"});

    world = std::make_unique<engine::World>();
    const auto setAside = Settings().Open(options.dataDir / "settings.db");
    device = std::make_unique<device::Device>(options, std::move(config));
    device::AddDesktopServices(*device, AlertLook());
    if (setAside) {
        device->alerts->Show(
            {.title = "Progress not readable",
             .message = "Your saved progress could not be read, so the game starts afresh. The old file is kept as " +
                        setAside->filename().string() + "."});
    }
    // The store goes on trying at every save; the player hears once, and again only after it had recovered.
    Settings().OnFailing([world = world.get(), alerts = device->alerts.get()](const std::string& reason) {
        world->Post([alerts, reason] {
            alerts->Show({.title = "Saving failed", .message = "Progress cannot be saved: " + reason});
        });
    });
}

App::~App() {
    world->Quit();
    Settings().OnFailing(nullptr);
    // Components call the services, and the services' threads post to the world: they go in that order.
    world->Clear();
    device.reset();
}

void App::Boot() {
    RegisterGame();
    // The profile makes the agent's host when the test bit is on, in this run or in the stored profile.
    Templates::Register(Qorx::Server::kHostName, [this, address = automation](Node& host) {
        auto& server = host.Add<Qorx::Server>();
        if (address) {
            server.SetAddress(*address);
            // The error line has named the address and the reason; a driver that asked for the agent must not wait
            // for one that never comes, so the run ends as a failed start does.
            server.Failed.Subscribe(server, [this](const std::string&) {
                exitStatus = kCannotListen;
                world->RequestQuit();
            });
            return;
        }
        // Only the stored bit asked for it, which a copied or restored save may carry unseen: the agent listens on the
        // loopback address alone, and whoever started the game is told.
        server.SetAddress({});
        server.Started.Subscribe(server, [] {
            PrintErrorLine(fmt::format("the saved profile has the test bit on, so the test agent listens on {}:{}",
                                       Qorx::Server::kLoopback, Qorx::Server::kPort));
        });
    });
    if (automation) Tarnwell::Profile::AddSwitchesForThisRun(Tarnwell::Profile::AD_TEST);
    Stages::Load("Loading");
}
