/*
 * Runs the level map: a flat list pairs each level with its package in map order, and a fixed set
 * of buttons is lent to the levels around the view. Entering and refreshing both build the list,
 * settle the current package and level and then scroll there, in that order, because scrolling
 * needs the content length and UpdateLevel() reads the list. After that, scroll events reach
 * OnScroll(), which picks the background and lends the buttons that fell out of the window to the
 * levels that came into it. While isEnter is set those events are ignored, until UpdateLevel() has
 * filled the window.
 */
#include "meta/map/LevelSceneHandler.h"

#include "core/Common.h"
#include "core/director/Director.h"
#include "core/native/NativeInterface.h"
#include "data/DataContainer.h"
#include "meta/EventCalendar.h"
#include "meta/Progress.h"
#include "meta/events/DailyChallengePopupHandler.h"
#include "meta/events/DailyReward.h"
#include "meta/hud/SettingOverlayHandler.h"
#include "meta/map/LevelHandler.h"
#include "meta/map/MapPage.h"
#include "meta/map/MapPath.h"
#include "meta/map/TindleBannerAnchor.h"
#include "meta/rush/VivraRush.h"
#include "meta/rush/VivraRushPopupHandler.h"
#include "meta/system/ExitPopupHandler.h"
#include "services/diagnostics/Debugger.h"
#include "ui/kit/CoinCounter.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"

namespace {

constexpr const char* kOverlay = "SettingOverlay";

// Saves only when the flag really changes, so calling this on an open package or level writes
// nothing.
template <class Holder>
void Unlock(Holder& holder) {
    if (!holder.record().locked) return;
    holder.record().locked = false;
    holder.SaveContext();
}

// Null when all are locked.
template <class Pointer>
Pointer LastUnlocked(const std::vector<Pointer>& holders) {
    // The search runs from the back, so a gap does not stop it: with open, locked, open, locked it
    // returns the third.
    const auto found =
        std::find_if(holders.rbegin(), holders.rend(), [](auto& held) { return !held->record().locked; });
    return found == holders.rend() ? nullptr : *found;
}

void ChooseCurrentPackage(Data::Root& data) {
    const Data::PackagePtr package = LastUnlocked(data.packages);
    Debugger::Assert(package != nullptr, "No package is unlocked");
    // With every package locked the first one is taken; at() throws if there is none at all.
    data.currentPackage = package ? package : data.packages.at(0);
}

// Reads currentPackage, so the package has to be chosen first.
void ChooseCurrentLevel(Data::Root& data) {
    const auto& levels = data.currentPackage->levels;
    const Data::LevelPtr level = LastUnlocked(levels);
    data.currentLevel = level ? level : levels.at(0);
}

// Every condition has to hold. Exactly 150 coins still qualify, 151 do not.
bool IsStarterOfferDue() {
    constexpr int kMostCoins = 150;
    return CoinCounter::Coins() <= kMostCoins && !Progress::IsCleared(Progress::kStarterOfferLimit) &&
           !Progress::User().showStarterPack && Settings().GetInt(Common::STATER_PACK) == 0;
}

// The pictures repeat once the bands outnumber them. The band must not be negative: the modulo is
// unsigned and would turn it into an arbitrary index.
const char* BackgroundOf(int band) {
    return Director::spriteNames[band % Director::spriteNames.size()];
}

}  // namespace

LevelSceneHandler* LevelSceneHandler::Current() {
    const Node* scene = Scene::CurrentScene();
    return scene ? scene->Find<LevelSceneHandler>() : nullptr;
}

void LevelSceneHandler::Describe(ClassTable& table) const {
    SceneHandler::Describe(table);
    table.Method("Refresh", &LevelSceneHandler::Refresh)
        .Method("OnScroll", &LevelSceneHandler::OnScroll)
        .Method("ShowDailyChallengePopup", &LevelSceneHandler::ShowDailyChallengePopup)
        .Method("ShowVivraRushPopup", &LevelSceneHandler::ShowVivraRushPopup)
        .Method("SetMarkerMedal", &LevelSceneHandler::SetMarkerMedal);
}

void LevelSceneHandler::OnWake() {
    // All buttons start as spares under the keys -1, -2 and so on, so the first UpdateLevel()
    // finds none in its window and hands them out. Key 0 is left free because it is a real level.
    for (int i = 0; i < std::ssize(objLevels); ++i) levelItems[-(i + 1)] = objLevels[i];
}

void LevelSceneHandler::OnEnterScene(const Value& /*param*/) {
    Scene::ClearHistory();
    levelCurtain->SetActive(false);
    SetLevels();

    Data::Root& data = *Root::Data();
    // A choice that already stands is kept, so the map opens at the level that was last selected.
    // Refresh() chooses anew in any case.
    if (!data.currentPackage) ChooseCurrentPackage(data);
    if (!data.currentLevel) ChooseCurrentLevel(data);

    // No band has been shown yet, which makes ChangeBG() set the background at once instead of
    // fading.
    prevPackIndex = -1;
    isEnter = true;
    const int level = data.currentLevel->levelNumber;
    ChangeBG(level);
    ScrollTo(level);

    QueueDuePopups();
    Scene::ShowOverlay(kOverlay);
}

void LevelSceneHandler::OnLeaveScene() {
    levelCurtain->SetActive(false);
    Scene::CloseOverlay(kOverlay);
}

void LevelSceneHandler::OnEscape() {
    if (levelCurtain->IsActiveSelf()) return;
    Scene::QueuePopup("ExitPopup", {}, [](const Value& result) {
        using enum ExitPopupHandler::EXIT_RESULT;
        // A popup that closes without a result counts as STAY.
        if (result.Or(STAY) == QUIT) Tarnwell::NativeInterface::ApplicationQuit();
    });
}

void LevelSceneHandler::Refresh() {
    Director::InitLevelNumber();
    isEnter = true;
    // SetLevels() returns at once while the list holds anything, so it must be emptied for a
    // rebuild.
    levels.clear();
    SetLevels();

    Data::Root& data = *Root::Data();
    ChooseCurrentPackage(data);
    ChooseCurrentLevel(data);
    ScrollTo(data.currentLevel->levelNumber);
}

// A level's index in this list is also its place on the path and its key in levelItems, so
// packages and levels must be appended in map order.
void LevelSceneHandler::SetLevels() {
    if (!levels.empty()) return;

    bool isPreviousClear = false;
    for (const Data::PackagePtr& package : Root::Data()->packages) {
        // An update may have added packages after one that the player had finished.
        if (isPreviousClear && package->record().locked) {
            Unlock(*package);
            if (!package->levels.empty()) Unlock(*package->levels.front());
        }
        // Taken from each package in turn, so one that was just opened does not open the next
        // unless it is marked clear itself.
        isPreviousClear = package->record().isClear;
        for (const Data::LevelPtr& level : package->levels) levels.push_back({package, level});
    }

    // With a single level at height 3.13 the content is 12.13 long and the end sign stands at
    // 8.13, five units above that level.
    const float length = MapPath::ContentLength(LevelCount());
    scroll->SetVisibleAreaLength(TindleBannerAnchor::GetScreenSize().y);
    scroll->SetContentLength(length);
    comingsoon->SetLocalPosition({0, length - 4, -5});
}

// All conditions are read before the first popup is queued, so queueing one cannot alter whether
// another is due.
void LevelSceneHandler::QueueDuePopups() {
    const bool isRewardDue = DailyReward::IsDue();
    const bool isRushDue = EventCalendar::IsRushDue();
    if (isRushDue) VivraRush::Instance().Initialize();
    const bool isChallengeDue = EventCalendar::IsChallengeDue();
    if (isChallengeDue) Director::SetDailyChallenge();
    const bool isOfferDue = IsStarterOfferDue();

    // Until its claim the day stays due, also while its popup is still open.
    if (isRewardDue && !Scene::IsPopupOpen("DailyPopup")) Scene::QueuePopup("DailyPopup");
    if (isRushDue) ShowVivraRushPopup();
    if (isChallengeDue) ShowDailyChallengePopup();
    if (isOfferDue) {
        Scene::QueuePopup("StarterBundlePopup", {},
                          [](const Value&) { Scene::SendMessage<SettingOverlayHandler>("SetStarterPack"); });
    }
}

// In these two, a popup that was left open from the event before turns to the new one.
void LevelSceneHandler::ShowDailyChallengePopup() {
    if (Scene::SendMessage<DailyChallengePopupHandler>("Announce")) return;
    Scene::QueuePopup("DailyChallengePopup", Value::Dictionary{{"onlyClose", false}, {"ok", false}});
}

void LevelSceneHandler::ShowVivraRushPopup() {
    if (Scene::SendMessage<VivraRushPopupHandler>("Announce")) return;
    Scene::QueuePopup("VivraRushPopup");
}

// Does nothing when the marked level lies outside the window, as no button shows it then.
void LevelSceneHandler::SetMarkerMedal(bool active) {
    const auto marked = std::ranges::find_if(objLevels, [&](auto& button) { return button->HasMarker(LevelCount()); });
    if (marked != objLevels.end()) (*marked)->SetMedalActive(active);
}

// Opens whatever it is handed, locked or not, so the caller decides which levels may be tapped.
void LevelSceneHandler::OnClickLevel(Data::PackagePtr package, Data::LevelPtr level) {
    Unlock(*package);
    Unlock(*level);
    Root::Data()->currentPackage = package;
    Root::Data()->currentLevel = level;

    Scene::QueuePopup("ReadyPopup", level, [this, level](const Value& result) {
        // Runs however the popup was closed. Besides centring the level it refreshes every button,
        // which makes the unlocking above visible.
        ScrollTo(level->levelNumber);
        if (result["isPlay"].Or(false)) Scene::ChangeTo("PlayScene", Value::Dictionary{{"isEdit", false}});
    });
}

void LevelSceneHandler::OnScroll() {
    constexpr float kNoticeableMove = 0.0001f;
    // The room below the first level and above the last one that counts for no level.
    constexpr float kEmptyLength = 6;

    const float value = scroll->Value();
    // Even a move too small to hide the overlay goes on to update the map; only an identical value
    // stops here.
    if (isEnter || value == prevScrollValue) return;
    if (std::abs(value - prevScrollValue) > kNoticeableMove) Scene::SendMessage<SettingOverlayHandler>("HideOverlay");

    // The distance scrolled plus half the view gives the height at the view's middle. With 100
    // levels and a content length of 106, a middle of 50 gives a share of 0.5 and so level 50. At
    // the very top the result can equal LevelCount(), one past the last index, which
    // WindowAround() tolerates.
    const float middle = scroll->contentContainer->LocalPosition().y + scroll->VisibleAreaLength() / 2;
    const float share = middle / (scroll->ContentLength() - kEmptyLength);
    const int viewLevel = std::clamp(static_cast<int>(share * static_cast<float>(LevelCount())), 0, LevelCount());
    ChangeBG(viewLevel);
    UpdateLevel(viewLevel, false);
    prevScrollValue = value;
}

void LevelSceneHandler::ChangeBG(int viewLevel) {
    constexpr float kFadeTime = 1;
    // Levels 0 to 29 fall into band 0, 30 to 69 into band 1 and 70 to 109 into band 2.
    const int band = (viewLevel + 10) / 40;
    if (band == prevPackIndex) return;

    // A fade that is still running would go on changing the tint that is set below.
    Tweens::Kill(*bg2);
    bg2->SetPicture(BackgroundOf(band));
    if (prevPackIndex < 0) {
        bg1->SetTint(Color::White().WithAlpha(0));
        bg2->SetTint(Color::White());
    } else {
        // The old band moves to the lower sprite at full strength, also when its own fade was cut
        // short, and the new one starts invisible above it.
        bg1->SetPicture(BackgroundOf(prevPackIndex));
        bg1->SetTint(Color::White());
        bg2->SetAlpha(0);
        bg2->Tween().Tint(Color::White(), kFadeTime);
    }
    prevPackIndex = band;
}

// Puts the level in the middle of the visible length, as far as the map's ends allow: its height on the path less half
// the visible length, over the scrollable range. Then brings every button up to date.
void LevelSceneHandler::ScrollTo(int level) {
    const float visible = scroll->VisibleAreaLength();
    const float range = scroll->ContentLength() - visible;
    // A map that fits into the view has no range, and the check avoids dividing by zero.
    scroll->SetValue(range > 0 ? (MapPath::PositionOf(level).y - visible / 2) / range : 0);
    UpdateLevel(level, true);
}

void LevelSceneHandler::UpdateLevel(int viewLevel, bool isRefresh) {
    const MapPath::Window window = MapPath::WindowAround(viewLevel, LevelCount());

    std::vector<Ref<LevelHandler>> spare;
    // When the window moves from 10–40 to 12–42, the buttons of levels 10 and 11 become spare and
    // go to 40 and 41. Spares from earlier calls have negative keys, which no window contains, so
    // they are collected here too.
    std::erase_if(levelItems, [&](const auto& item) {
        if (!window.Contains(item.first)) spare.push_back(item.second);
        return !window.Contains(item.first);
    });

    auto next = spare.begin();
    for (int i = window.begin; i < window.end; ++i) {
        // Indexing adds an empty entry for a level that has no button yet, and the branch below
        // fills it.
        Ref<LevelHandler>& button = levelItems[i];
        if (button && !isRefresh) continue;
        if (!button) {
            // The spares suffice only because objLevels holds at least kWindowSize buttons, the
            // most a window can span. With fewer, this would run past the end.
            button = *next++;
            button->Owner().SetLocalPosition(MapPath::PositionOf(i));
            button->Owner().SetLocalScale(Vec3(1));
            button->Owner().SetActive(true);
        }
        button->SetData(levels[i].package, levels[i].level, LevelCount());
    }

    // Only a map that is shorter than the window leaves buttons over.
    for (int key = -1; next != spare.end(); ++next) {
        (*next)->Owner().SetActive(false);
        levelItems[key--] = *next;
    }

    // A window that begins at level 20 starts on page 1, so three lines show pages 1, 2 and 3.
    int page = window.begin / MapPath::countForCycle;
    for (MapPage* line : levelLines) line->Show(page++);
    isEnter = false;
}
