/*
 * Fills the overlay's counters, sets its buttons and slides its two columns aside and back. Waking
 * records where each item rests, and slides and resets are worked out from those records, never
 * from where an item happens to be. Entering puts the columns in place, sets each button from the
 * current state and follows the wallet; leaving undoes the subscription and stills the icons.
 * Showing or hiding a right-hand button rewrites the records of that column. Each frame brings
 * hidden columns back when due, then checks the challenge and the rush against the clock.
 */
#include "meta/hud/SettingOverlayHandler.h"

#include "data/DataContainer.h"
#include "data/DataSetLoader.h"
#include "data/profile/Profile.h"
#include "data/wallet/Wallet.h"
#include "meta/map/LevelSceneHandler.h"
#include "ui/animation/AnimateScaleUpAndDown.h"
#include "ui/kit/AttentionShake.h"
#include "ui/kit/CoinCounter.h"
#include "ui/popup/StandardPopup.h"

namespace {

constexpr float kSlideDistance = 10;
constexpr float kSlideTime = 0.5f;
// After the map's last movement.
constexpr float kReturnDelay = 0.1f;

}  // namespace

void SettingOverlayHandler::Describe(ClassTable& table) const {
    using Self = SettingOverlayHandler;
    OverlayHandler::Describe(table);
    // The layout ties its buttons to these methods by text, so each name must match the string
    // given to Sends.
    table.Method("HideOverlay", &Self::HideOverlay)
        .Method("ShowOverlay", &Self::ShowOverlay)
        .Method("SetStarterPack", &Self::SetStarterPack)
        .Method("OnClickStore", &Self::OnClickStore)
        .Method("OnClickSetting", &Self::OnClickSetting)
        .Method("OnClickDataSet", &Self::OnClickDataSet)
        .Method("OnClickLevelClearBox", &Self::OnClickLevelClearBox)
        .Method("OnClickLuckySpin", &Self::OnClickLuckySpin)
        .Method("OnClickStarterPack", &Self::OnClickStarterPack)
        .Method("OnClickWeekendSale", &Self::OnClickWeekendSale)
        .Method("OnClickDailyChallenge", &Self::OnClickDailyChallenge)
        .Method("OnClickVivraRush", &Self::OnClickVivraRush);
}

// The lists must be filled by now, since later code uses one index for an item and its place. The
// right-hand buttons below the first are all built at one spot and get their real places from
// SetPositionRightPopups.
void SettingOverlayHandler::OnWake() {
    for (const Node* item : rightItem) orgRightItemPos.push_back(item->LocalPosition());
    for (const Node* item : leftItem) orgLeftItemPos.push_back(item->LocalPosition());
}

void SettingOverlayHandler::OnEnterUIOveray(const Value& /*param*/) {
    SetText();
    SetStarCount();
    SetItemPosition();
    SetLevelClearBox();
    SetLuckySpin();
    SetChallengeByHour();
    SetVivraRush();
    SetWeekendSalePopup();
    // Comes after the weekend sale, because the starter pack is offered only while the sale's
    // button is hidden.
    SetStarterPack();
    ShowDataSet();

    auto& itemChanged = Tarnwell::Wallet::itemChangedCallback;
    // Entering twice without leaving would otherwise leave two subscriptions.
    itemChanged.Unsubscribe(*this);
    itemChanged.Subscribe(*this, [this](const Tarnwell::InventoryItem&, int) { SetText(); });
}

void SettingOverlayHandler::OnLeaveUIOveray() {
    Tarnwell::Wallet::itemChangedCallback.Unsubscribe(*this);
    CalmDown(*aniLevelClearBox, *levelClearBoxIcon, shakeSeq);
    CalmDown(*aniLuckySpin, *luckyIcon, luckySpinSeq);
    CalmDown(*aniChallenge, challengeIcon->Owner(), challengeSeq);
}

void SettingOverlayHandler::OnFrame() {
    if (isHide) {
        hideTime += Time::Delta();
        if (hideTime >= kReturnDelay) ShowOverlay();
    }
    WatchChallenge();
    WatchRush();
}

void SettingOverlayHandler::HideOverlay() {
    // Each call restarts the wait, even when the columns are already away, so they return only 0.1
    // s after the last call. The exchange keeps repeated calls from starting the slide anew.
    hideTime = 0;
    if (!std::exchange(isHide, true)) Slide(kSlideDistance);
}

void SettingOverlayHandler::ShowOverlay() {
    if (std::exchange(isHide, false)) Slide(0);
}

// The goals are absolute: with a distance of 10, a right item resting at x 4.3 goes to 14.3 and a
// left one at -4.3 to -14.3. A distance of 0 brings both home, even from halfway.
void SettingOverlayHandler::Slide(float distance) {
    seq.Kill();
    const Sequence slide(*this);
    const Vec3 right(distance, 0, 0);
    for (std::size_t i = 0; i < rightItem.size(); ++i) {
        slide.Insert(0, rightItem[i]->Tween().LocalPosition(orgRightItemPos[i] + right, kSlideTime));
    }
    for (std::size_t i = 0; i < leftItem.size(); ++i) {
        slide.Insert(0, leftItem[i]->Tween().LocalPosition(orgLeftItemPos[i] - right, kSlideTime));
    }
    seq = slide;
}

void SettingOverlayHandler::SetItemPosition() {
    // A slide that ran on would carry the items to the places that they had when it began.
    seq.Kill();
    // Otherwise OnFrame would start a return slide for columns that are already home.
    isHide = false;
    hideTime = 0;
    for (std::size_t i = 0; i < rightItem.size(); ++i) rightItem[i]->SetLocalPosition(orgRightItemPos[i]);
    for (std::size_t i = 0; i < leftItem.size(); ++i) leftItem[i]->SetLocalPosition(orgLeftItemPos[i]);
}

void SettingOverlayHandler::SetPositionRightPopups() {
    Vec3 place = setPositionY;
    // Hidden buttons take no room: with the challenge and the sale shown but no rush, the
    // challenge stands at y -2.7 and the sale at -5.61.
    for (std::size_t i = 1; i < rightItem.size(); ++i) {
        if (!rightItem[i]->IsActiveSelf()) continue;
        orgRightItemPos[i] = place;
        place.y += boundY;
    }
    SetItemPosition();
}

void SettingOverlayHandler::ShowInColumn(Node& button, bool isShown) {
    // WatchRush can come here every frame. Without this return, each call would restack the
    // column, which kills the slide and snaps both columns back, so they could never move away.
    if (button.IsActiveSelf() == isShown) return;
    button.SetActive(isShown);
    SetPositionRightPopups();
}

void SettingOverlayHandler::DrawAttention(AnimateScaleUpAndDown& pulse, Node& icon, Tween& shake) {
    pulse.StartAnimation();
    if (!shake.IsRunning()) shake = AttentionShake::Play(icon);
}

void SettingOverlayHandler::CalmDown(AnimateScaleUpAndDown& pulse, Node& icon, Tween& shake, Vec3 iconRest) {
    pulse.StopAnimation();
    // Ending the animations does not bring the icon back to rest, so scale, turn and place are set
    // by hand, after the shake is killed.
    pulse.Owner().SetLocalScale(1);
    shake.Kill();
    icon.SetLocalRotation(0);
    icon.SetLocalPosition(iconRest);
}

void SettingOverlayHandler::SetText() {
    CoinCounter::Show(*coincount);
}

void SettingOverlayHandler::SetStarCount() {
    starcount->SetText(text::Grouped(Root::Data()->StarCount()));
}

void SettingOverlayHandler::ShowDataSet() {
    dataSet->Owner().SetActive(Tarnwell::Profile::IsEnableCheat());
    dataSet->SetText("DataSet : " + Root::GetPostfix());
}

void SettingOverlayHandler::OnClickDataSet() {
    DataSetLoader::Toggle([this] {
        ShowDataSet();
        Scene::SendMessage<LevelSceneHandler>("Refresh");
    });
}

void SettingOverlayHandler::OnClickSetting() {
    PlayButtonSound();
    Scene::QueuePopup("SettingPopup", "Setting");
}

void SettingOverlayHandler::OnClickStore() {
    PlayButtonSound();
    CoinCounter::OpenStore([this] {
        SetWeekendSalePopup();
        SetStarterPack();
    });
}
