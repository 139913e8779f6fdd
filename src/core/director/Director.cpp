/*
 * Runs the game's start-up and a few reactions that last all through it. OnWake loads the levels,
 * then sets up the platform, scene changes and frame rate. OnStart subscribes to the wallet and
 * the ads, starts warming the bubble pool, and opens the first screen if there are levels to play.
 * Without levels it ends in an alert that quits. The handlers for pausing, spending and closed ads
 * can still be called in that state, so they test HasLevels themselves.
 */
#include "core/director/Director.h"

#include <algorithm>

#include "core/native/NativeInterface.h"
#include "core/platform/Platform.h"
#include "core/pool/TWPool.h"
#include "core/sound/TWSound.h"
#include "core/sound/TWSoundHelper.h"
#include "data/DataContainer.h"
#include "data/DataSetLoader.h"
#include "data/wallet/Wallet.h"
#include "device/BusyIndicator.h"
#include "device/Device.h"
#include "meta/reminders/TindlePopAlarm.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardVideoAd.h"
#include "services/diagnostics/StelvarHelper.h"
#include "services/store/Coffrel.h"
#include "ui/scene/Scene.h"
#include "ui/text/TextMeshEx.h"

using Tarnwell::Context;
using Tarnwell::Platform;
using Tarnwell::Wallet;
using Tarnwell::Store::Coffrel;

namespace {

constexpr float kSceneChangeTime = 0.6f;
constexpr int kFramesPerSecond = 60;

// Looks only at the first package, because start-up needs just its first level. UnlockTheBeginning
// and OpenFirstScreen dereference both without a test of their own, so this has to hold before
// they are called.
bool HasLevels() {
    const auto root = Root::Data();
    return root && !root->packages.empty() && !root->packages.front()->levels.empty();
}

void QuitForLackOfLevels() {
    Platform::SystemAlert("Lumora cannot start", "Its level file is missing or damaged. Please install the game again.",
                          "Quit", std::nullopt, [](bool) { Tarnwell::NativeInterface::ApplicationQuit(); });
}

// Each part saves only when it changes something, so later starts write nothing here. A package
// that is already unlocked is left alone, its levels included.
void UnlockTheBeginning(const Data::Root& root) {
    if (!root.userdata->record().isFirstPlay) {
        root.userdata->record().isFirstPlay = true;
        root.userdata->SaveContext();
    }
    Data::Package& package = *root.packages.front();
    if (!package.record().locked) return;
    package.record().locked = false;
    package.SaveContext();
    package.levels.front()->record().locked = false;
    package.levels.front()->SaveContext();
}

// The editor takes precedence. Otherwise a player who has cleared the first level gets the level
// screen with music, and a new player goes straight into that level.
void OpenFirstScreen(Data::Root& root) {
    if (device::Device::Get().launch.editor) return Scene::ChangeTo("EditScene");
    const Data::PackagePtr& package = root.packages.front();
    if (package->levels.front()->record().isClear) {
        Director::BGMSetting();
        Scene::ChangeTo("LevelScene", Value::Array{false, false});
        return;
    }
    // The arguments for PlayScene do not name a level, so it has to be set on the root before the
    // scene changes.
    root.currentPackage = package;
    root.currentLevel = package->levels.front();
    Scene::ChangeTo("PlayScene", Value::Dictionary{{"isEdit", false}, {"addMoveCount", 0}});
}

}  // namespace

void Director::OnWake() {
    Input::SetMultiTouchEnabled(false);
    // Must come before Load, or a merge made during loading would not reach OnMergeLevels.
    DataSetLoader::OnMergeLevels.Subscribe(*this, &Director::OnMergeLevels);
    DataSetLoader::Load();
    Platform::Init();

    Scene::SetTransitionName("Delay");
    Scene::SetSceneChangeTime(kSceneChangeTime);
    Scene::SetEnableAndroidEscapeEvent(true);
    World::Get().SetTargetFrameRate(kFramesPerSecond);
    device::Device::Get().social->Init();

    InitLevelNumber();
    RewardVideoAd::Init();
    textMeshEx = Owner().Find<TextMeshEx>();
    SetUnlockItem();
}

void Director::OnStart() {
    SetMaxChannelForClip();
    isOpenSpin = false;
    device::BusyIndicator::Stop();
    Wallet::itemChangedCallback.Subscribe(*this, &Director::OnChangedItem);
    // Other kinds of ad arrive here too; they are passed on as false and are not counted.
    Context::AdManager->OnClosed.Subscribe(
        *this, [](AdManager::AdType type) { OnCloseInterstitial(type == AdManager::AdType::INTERSTITIAL); });
    Start(CoWarmUpLevel());
    if (Coffrel::IsRich()) BannerDestroy();

    if (Platform::Info()->isFirstRun) {
        Settings().SetString("first_run_time", Clock::UtcNow().Format(Tarnwell::PlatformContext::kTimeFormat));
        Settings().Save();
    }
    RefillDailyCounters();

    // What follows reads the first package and its first level, so this test must stay ahead of
    // it.
    if (!HasLevels()) return QuitForLackOfLevels();
    UnlockTheBeginning(*Root::Data());
    // Whoever replaces the stage names the screen to enter.
    if (!Scene::IsChangingEngineScene()) OpenFirstScreen(*Root::Data());
}

void Director::OnPause(bool isPaused) {
    if (isPaused && HasLevels()) TindlePopAlarm::RegisterAlarm();
}

// Quitting is treated as a pause, so that the alarm is registered on this way out as well.
void Director::OnQuit() {
    OnPause(true);
    SingletonComponent::OnQuit();
}

// Music that is already playing is not started again, so entering another screen does not
// interrupt it.
void Director::BGMSetting() {
    if (!TWSoundHelper::EnableBGM()) return TWSoundHelper::StopBGM();
    const std::string& music = Instance().bgmName;
    if (!TWSoundHelper::IsPlaying(music)) TWSoundHelper::PlayBGM(music);
}

void Director::BannerDestroy() {
    Context::AdManager->Stop();
}

// Replaces levels by position, as far as both sides reach: 80 chosen levels over a master of 100
// replace the first 80 and leave the last 20. The pointers are copied, so both roots then share
// those levels.
void Director::OnMergeLevels(const Data::Root& chosen, Data::Root& master) {
    for (std::size_t i = 0; i < std::min(chosen.packages.size(), master.packages.size()); ++i) {
        const std::vector<Data::LevelPtr>& from = chosen.packages[i]->levels;
        std::vector<Data::LevelPtr>& to = master.packages[i]->levels;
        std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
    }
}

void Director::SetMaxChannelForClip() {
    constexpr std::pair<const char*, int> kCaps[] = {
        {"bubble_pop1", 5},    {"bubble_fall", 3},    {"54_common fill", 3}, {"clear_bubbles1", 2},
        {"clear_bubbles2", 2}, {"clear_bubbles3", 2}, {"clear_bubbles4", 2}, {"clear_bubbles5", 2},
        {"clear_bubbles6", 2}, {"common_getcoin", 5}, {"reward_get", 1},     {"bubble_waterbomb", 8},
    };
    TWSound::Instance().warnOnSkip = false;
    for (const auto& [clip, cap] : kCaps) TWSoundHelper::SetMaxChannelForClip(clip, cap);
}

// The count rises from 5 to 30 in steps of 5, one step a frame, so the work is spread over six
// frames instead of stalling one.
Routine Director::CoWarmUpLevel() {
    constexpr int kBubblesPerFrame = 5;
    constexpr int kWarmBubbles = 30;
    for (int count = kBubblesPerFrame; count <= kWarmBubbles; count += kBubblesPerFrame) {
        co_await NextFrame();
        TWPool::WarmUpItem("Bubble", count);
    }
}

// The ads are stopped after a change to any item, but the rest concerns only coins being spent. A
// gain has a positive change and returns early.
void Director::OnChangedItem(const Tarnwell::InventoryItem& item, int change) {
    constexpr int kPoorBelowCoins = 100;
    if (Coffrel::IsRich()) BannerDestroy();
    if (item.id != "coin" || change >= 0 || !HasLevels()) return;

    const std::string level = GetLastLevel()->AnalyticsName();
    const int coins = Wallet::GetItemCount("coin");
    Data::UserData& user = *Root::Data()->userdata;
    // With 70 coins left after the first purchase, both events are sent. Each flag is cleared and
    // saved once its event is logged, so neither is logged again.
    if (user.record().isFirstCoinPoor && coins < kPoorBelowCoins) {
        StelvarHelper::logEvent("FirstCoinPoor", level, coins);
        user.record().isFirstCoinPoor = false;
        user.SaveContext();
    }
    if (user.record().isFirstUseCoin) {
        StelvarHelper::logEvent("FirstUseCoin", level);
        user.record().isFirstUseCoin = false;
        user.SaveContext();
    }
}

// The offer follows the second and the fifth interstitial that is counted, and no others. Ads
// closed while the player has turned the offer off do not raise the count.
void Director::OnCloseInterstitial(bool isInterstitial) {
    constexpr std::array kOfferAfter{2, 5};
    if (!isInterstitial || !HasLevels() || Root::Data()->userdata->record().dontShowAdsFree) return;
    ++interstitialCount;
    if (std::ranges::count(kOfferAfter, interstitialCount) > 0) Scene::QueuePopup("AdsFreePopup");
}
