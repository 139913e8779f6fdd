// The overlay's buttons for the level-clear box, the lucky spin and the two offers.
#include "core/Common.h"
#include "core/director/Director.h"
#include "meta/Progress.h"
#include "meta/hud/SettingOverlayHandler.h"
#include "meta/spin/PrizeWheel.h"
#include "meta/store/WeekendSale.h"
#include "playscene/clear/LevelClearBoxPopupHandler.h"
#include "playscene/rules/LevelClearBoxes.h"
#include "ui/kit/Countdown.h"
#include "ui/popup/StandardPopup.h"

namespace {

constexpr const char* kSpinTimer = "CoLuckySpinTimer";
constexpr const char* kSaleTimer = "CoWeekendSaleTimer";

}  // namespace

void SettingOverlayHandler::SetLevelClearBox() {
    constexpr Vec3 kIconRest{0.02f, -0.09f, 0};
    const bool hasBoxesLeft = !LevelClearBoxes::AreAllOpened();
    const bool isWaiting = hasBoxesLeft && LevelClearBoxes::IsReady();
    levelClearBox->SetActive(hasBoxesLeft);
    levelClearBoxOpen->SetActive(isWaiting);
    if (isWaiting) {
        DrawAttention(*aniLevelClearBox, *levelClearBoxIcon, shakeSeq);
        return;
    }
    levelClearBoxText->SetText(fmt::format("level {}", LevelClearBoxes::NextGoal()));
    CalmDown(*aniLevelClearBox, *levelClearBoxIcon, shakeSeq, kIconRest);
}

void SettingOverlayHandler::OnClickLevelClearBox() {
    PlayButtonSound();
    LevelClearBoxPopupHandler::OpenBoxOrTellGoal([this] {
        SetLevelClearBox();
        SetText();
    });
}

void SettingOverlayHandler::SetLuckySpin() {
    const bool isUnlocked = Progress::IsCleared(Progress::kLuckySpinGate);
    CalmDown(*aniLuckySpin, *luckyIcon, luckySpinSeq);
    luckySpinClick->SetActive(false);
    luckySpinUI->SetActive(!isUnlocked);
    luckySpinLockSprite->SetActive(!isUnlocked);
    luckySpin->SetEnabled(isUnlocked);
    if (!isUnlocked) {
        luckySpinText->SetText("Win LV.20");
    } else if (Owner().IsActive()) {
        Restart(kSpinTimer, CoLuckySpinTimer());
    }
}

// A prize drawn before the game ended waits in the popup for its claim, so the button calls for it at once. Otherwise
// the countdown runs to the free spin's stored time, read again each second, so that a clock set back meanwhile shows
// no longer wait than the time between spins; the reading then brings the stored time back and saves it.
Routine SettingOverlayHandler::CoLuckySpinTimer() {
    if (!PrizeWheel::LoadOwed()) co_await Countdown::CoShow(luckySpinText, PrizeWheel::ClampAndSaveNextFreeSpinTime);
    luckySpinText->SetText("");
    luckySpinUI->SetActive(true);
    luckySpinClick->SetActive(true);
    DrawAttention(*aniLuckySpin, *luckyIcon, luckySpinSeq);
}

void SettingOverlayHandler::OnClickLuckySpin() {
    PlayButtonSound();
    Stop(kSpinTimer);
    Director::isOpenSpin = true;
    Scene::QueuePopup("LuckySpinPopup", {}, [this](const Value&) { SetLuckySpin(); });
}

void SettingOverlayHandler::SetStarterPack() {
    const bool isOffered = Settings().GetInt(Common::STATER_PACK) == 0 && Progress::User().showStarterPack;
    starterPack->SetActive(isOffered && !weekendSale->IsActiveSelf());
    SetPositionRightPopups();
}

void SettingOverlayHandler::OnClickStarterPack() {
    Scene::QueuePopup("StarterBundlePopup", {}, [this](const Value&) {
        if (Settings().GetInt(Common::STATER_PACK) != 0) ShowInColumn(*starterPack, false);
    });
}

void SettingOverlayHandler::SetWeekendSalePopup() {
    constexpr int kFirstLevel = 18;
    ShowInColumn(*weekendSale, false);
    if (Director::GetLastLevelNumber() < kFirstLevel) return;

    Stop(kSaleTimer);
    WeekendSale::RenewIfOver();
    if (!WeekendSale::IsOpen()) return;

    ShowInColumn(*weekendSale, true);
    if (Owner().IsActive()) Start(kSaleTimer, CoWeekendSaleTimer());
    if (!std::exchange(Progress::User().isOpendWeekendSale, true)) {
        Progress::SaveUser();
        OnClickWeekendSale();
    }
}

Routine SettingOverlayHandler::CoWeekendSaleTimer() {
    co_await Countdown::CoShow(weekendSaleTime, WeekendSale::EndTime(), "2 Days");
    ShowInColumn(*weekendSale, false);
}

void SettingOverlayHandler::OnClickWeekendSale() {
    Scene::QueuePopup("WeekendSalePopup", {}, [this](const Value&) { SetWeekendSalePopup(); });
}
