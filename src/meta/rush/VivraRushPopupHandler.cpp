/*
 * Draws the medal ladder from the rush's stored state when the popup is entered or announced.
 * Init() puts everything back to the foot, then PlayAnimation() either shows an already awarded
 * medal in place or starts CoAward(), which moves arrow, highlight and bar together. The members
 * from, to and animationTime carry the step between these routines and must be set before they
 * start.
 */
#include "meta/rush/VivraRushPopupHandler.h"

#include "ui/kit/Countdown.h"
#include "ui/mesh/Kit2dProgress.h"

namespace {

Vec3 ArrowAt(int position, float lift = 0) {
    return {0, VivraRushPopupHandler::arrowY[position] + lift, -2};
}

}  // namespace

void VivraRushPopupHandler::Describe(ClassTable& table) const {
    StandardPopup::Describe(table);
    table.Method("Announce", &VivraRushPopupHandler::Announce);
}

void VivraRushPopupHandler::OnEnterPopup(const Value& param) {
    StandardPopup::OnEnterPopup(param);
    Announce();
}

void VivraRushPopupHandler::Announce() {
    VivraRush& rush = VivraRush::Instance();
    // The store is written when the flag really changes, not on later openings of the same rush.
    if (!std::exchange(rush.showToday, true)) rush.SaveData();
    Init();
}

void VivraRushPopupHandler::Init() {
    for (Sprite* highlight : greenBg) highlight->Owner().SetActive(false);
    ShowPosition(0);
    arrow->SetActive(false);
    medal->Owner().SetActive(false);
    medalSprite->Owner().SetActive(false);
    isCloseable = true;

    const VivraRush& rush = VivraRush::Instance();
    // With no medals the ladder stays at its foot; PlayAnimation(0) would look up rung -1.
    if (rush.medalCount != 0) PlayAnimation(rush.medalCount);
    Restart("CoStartTimer", Countdown::CoShow(timer, rush.EndTime(), "2 days"));
}

void VivraRushPopupHandler::ShowPosition(int position) {
    // A rise or settle still running would pull the arrow away from the place set here.
    arrowSeq.Kill();
    arrow->SetLocalPosition(ArrowAt(position));
    progress->SetPercent(progressPercent[position]);
}

void VivraRushPopupHandler::PlayAnimation(int currentReach) {
    VivraRush& rush = VivraRush::Instance();
    // With two medals, from is 1, to is 2 and the rung is 1: a new award lifts the arrow from y
    // -2.7 to -0.06, a shown one starts at -0.06.
    from = currentReach - 1;
    to = currentReach;
    const int rung = from;
    const bool wasShown = rush.showMedal.at(rung);

    arrow->SetActive(true);
    ShowPosition(wasShown ? to : from);
    medal->Owner().SetActive(!wasShown);
    medalSprite->Owner().SetActive(wasShown);
    isCloseable = wasShown;

    if (wasShown) {
        greenBg[rung]->Owner().SetActive(true);
        greenBg[rung]->SetTint(Color::White());
        medalSprite->SetPicture(VivraRush::kHangingSprites[rung]);
    } else {
        Restart("CoAward", CoAward());
        // Stored as the award starts, not when it ends, so closing the popup midway does not bring
        // the same award back.
        rush.showMedal[rung] = true;
        rush.SaveData();
    }
}

Routine VivraRushPopupHandler::CoAward() {
    // The bar fills at the same speed on every rung.
    constexpr float kFirstRungTime = 0.2f;
    const int rung = to - 1;

    TWSoundHelper::Play("clear_vivrarush");
    // Transparent first, so that RaiseArrow() can fade the highlight in.
    greenBg[rung]->SetTint(Color::White().WithAlpha(0));
    // Set before RaiseArrow() and CoFillBar() read it. The first rung takes 0.2 s, the second 34 /
    // 19 * 0.2, about 0.36 s, and the third about 0.49 s.
    animationTime =
        (progressPercent[to] - progressPercent[from]) / (progressPercent[1] - progressPercent[0]) * kFirstRungTime;
    co_await Seconds(0.4f);

    medal->Play(medalName[rung]);
    RaiseArrow();
    Start(CoFillBar());
    co_await Seconds(animationTime + 0.1f);

    medalParticle[rung]->Play();
    isCloseable = true;
}

void VivraRushPopupHandler::RaiseArrow() {
    constexpr float kOvershoot = 0.2f;
    constexpr float kSettleTime = 0.2f;

    Sprite& highlight = *greenBg[to - 1];
    highlight.Owner().SetActive(true);
    const Sequence rise(*this);
    rise.Insert(0, arrow->Tween().LocalPosition(ArrowAt(to, kOvershoot), animationTime).Ease(Ease::Linear))
        .Insert(0, highlight.Tween().Tint(Color::White(), animationTime));
    if (from > 0) rise.Insert(0, greenBg[from - 1]->Tween().Alpha(0, animationTime));
    // The arrow stops 0.2 too high and then springs back. Storing the settling tween in arrowSeq
    // lets a later Kill() reach it as well.
    arrowSeq = rise.OnComplete(
        [this] { arrowSeq = arrow->Tween().LocalPosition(ArrowAt(to), kSettleTime).Ease(Ease::OutElastic); });
}

Routine VivraRushPopupHandler::CoFillBar() {
    for (float elapsed = 0; elapsed < animationTime;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The clamp makes the last frame land exactly on the target, however long that frame was.
        progress->SetPercent(Lerp(progressPercent[from], progressPercent[to], Clamp01(elapsed / animationTime)));
    }
}
