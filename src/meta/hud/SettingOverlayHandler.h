#pragma once

#include <vector>

#include "ui/scene/OverlayHandler.h"

class AnimateScaleUpAndDown;
class Kit2dProgress;

// The counters and buttons that lie over the level map. They slide out of the way while the map scrolls. While it
// shows, the overlay also watches the clock, and ends and starts the daily challenge and the rush.
class SettingOverlayHandler : public OverlayHandler {
public:
    Ref<Label> coincount;
    Ref<Label> starcount;
    Ref<Label> dataSet;  // On a button, for the cheat profile only.
    // The first right item keeps its place; the others stack while they are shown.
    std::vector<Ref<Node>> rightItem;
    std::vector<Ref<Node>> leftItem;
    Vec3 setPositionY{4.3f, -2.7f, 3};
    float boundY = -2.91f;

    Ref<Node> levelClearBox;
    Ref<Node> levelClearBoxIcon;
    Ref<Node> levelClearBoxOpen;
    Ref<Label> levelClearBoxText;
    Ref<AnimateScaleUpAndDown> aniLevelClearBox;

    Ref<Label> luckySpinText;
    Ref<HitBox> luckySpin;
    Ref<Node> luckySpinLockSprite;
    Ref<Node> luckySpinClick;
    Ref<Node> luckySpinUI;
    Ref<Node> luckyIcon;
    Ref<AnimateScaleUpAndDown> aniLuckySpin;

    Ref<Node> starterPack;
    Ref<Node> weekendSale;
    Ref<Label> weekendSaleTime;

    Ref<Node> challenge;
    Ref<Sprite> challengeIcon;
    Ref<Kit2dProgress> challengeProgress;
    Ref<Label> challengeText;
    Ref<Node> challengeLock;
    Ref<HitBox> challengeCollider;
    Ref<Node> challengeBtnOpen;
    Ref<Node> challengeTimerbar;
    Ref<Label> challengeRemainTime;
    Ref<AnimateScaleUpAndDown> aniChallenge;

    Ref<Node> vivraRush;
    Ref<Label> vivraRushText;

    void OnEnterUIOveray(const Value& param) override;
    void OnLeaveUIOveray() override;

    void HideOverlay();
    void ShowOverlay();
    void SetItemPosition();
    void SetPositionRightPopups();

    void SetText();
    void SetStarCount();
    void SetLevelClearBox();
    void SetLuckySpin();
    void SetStarterPack();
    void SetWeekendSalePopup();
    void SetDailyChallengeIcon();
    void SetVivraRush();

    void OnClickStore();
    void OnClickSetting();
    void OnClickDataSet();
    void OnClickLevelClearBox();
    void OnClickLuckySpin();
    void OnClickStarterPack();
    void OnClickWeekendSale();
    void OnClickDailyChallenge();
    void OnClickVivraRush();

protected:
    void Describe(ClassTable& table) const override;
    void OnWake() override;
    void OnPause(bool isPaused) override;

private:
    // The pulse and shake of a button whose reward is waiting, and their end.
    static void DrawAttention(AnimateScaleUpAndDown& pulse, Node& icon, Tween& shake);
    static void CalmDown(AnimateScaleUpAndDown& pulse, Node& icon, Tween& shake, Vec3 iconRest = Vec3(0));

    void OnFrame() override;
    void Slide(float distance);
    void ShowInColumn(Node& button, bool isShown);
    void ShowDataSet();

    Routine CoLuckySpinTimer();
    Routine CoWeekendSaleTimer();

    void SetChallengeByHour();
    void StartChallenge();
    void StartRushIfDue();
    void WatchChallenge();
    void WatchRush();

    std::vector<Vec3> orgRightItemPos;
    std::vector<Vec3> orgLeftItemPos;
    bool isHide = false;
    float hideTime = 0;  // Since the last request to hide.
    Tween seq;           // The slide.
    Tween shakeSeq;
    Tween luckySpinSeq;
    Tween challengeSeq;
    bool challengeActive = false;  // False from midnight until the next challenge starts.
    bool vivraRushActive = false;
};
