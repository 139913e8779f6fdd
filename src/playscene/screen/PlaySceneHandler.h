#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/bubble/BubbleType.h"
#include "data/levels/Level.h"
#include "engine/Vocabulary.h"
#include "play/PlayStates.h"
#include "playscene/clear/ClearType.h"
#include "playscene/rules/ContinueOffer.h"
#include "playscene/rules/Stakes.h"
#include "playscene/tutorial/TutorialInfo.h"
#include "ui/scene/SceneHandler.h"

class AnchorPosition;
class AnimateRemain;
class Item;
class PuzzleCtrl;
struct ScoreInfo;

// The play screen. It fits the board to the view, hands a level to the controller, keeps the HUD up to date and leads
// each attempt from the ready ribbon to the clear or fail popup, writing the level's records on the way. It stays
// entered through retries and from one level to the next. Every group of methods below names its source file.
class PlaySceneHandler : public SceneHandler {
public:
    // A tall view shows at most this much more of the board.
    static constexpr float kMostHiddenHeight = 0.8f;
    // How far the HUD blocks slide out of view between levels.
    static constexpr float kSlideDistance = 4;
    // Of the bottom line below the board's top line, in rows.
    static constexpr float kRowsToBottomLine = 14.7f;

    // What the top bar hangs from on a tall view, for each of Director::spriteNames in turn.
    static constexpr std::array kCanopies{"hud_canopy_dusk", "hud_canopy_day"};

    // An attempt's analytics stage is open.
    static inline bool isProgressLevel = false;

    // From the layout.
    Ref<PuzzleCtrl> puzzleCtrl;
    // Dimmed while the player aims.
    std::vector<Ref<Sprite>> uiSprites;
    std::vector<Ref<Label>> uiTexts;
    Ref<Node> leftLine;
    Ref<Node> rightLine;
    Ref<Node> topLine;
    Ref<Node> bottomLine;
    Ref<Node> boardLine;
    Ref<Label> remainCount;
    Ref<AnimateRemain> aniRemainCount;
    Ref<Item> bomb;  // Its parent is the booster panel.
    Ref<Item> lightning;
    Ref<Item> rainbow;
    Ref<Item> rocket;
    Ref<Node> bottom;
    Ref<Node> button;
    Ref<Node> buttonBG;
    Ref<Label> tapToSkip;
    Ref<Sprite> moveLeft;
    Ref<Animator> bubbleDropAnimator;
    Ref<Animator> rocketAnimator;
    Ref<Animator> clearAnimator;
    Ref<Node> firework;
    Ref<Node> board;
    Ref<Node> top;
    Ref<AnchorPosition> emptyArea;
    Ref<Node> boxTutorialPosition;
    Ref<HitBox> playTouchArea;
    Ref<Sprite> bg;
    Ref<Sprite> canopy;
    Ref<Node> rewardAddMove;
    Ref<Animator> aniRewardAddMove;
    Ref<Label> timerText;

    // The attempt.
    Data::LevelPtr currentlevel;
    bool isEdit = false;
    bool isHideUI = true;
    int ballChangeCount = 0;
    // Each of these may be shown once in an attempt.
    bool isShowTutorialStep1 = false;
    bool isShowTutorialStep2 = false;
    bool isShowTutorialStep3 = false;
    bool isShowTutorialStep4 = false;
    bool showMoveLeft = true;
    bool showRewardAddMove = true;

    // PlaySceneHandler.cpp: entering, loading a level into the frame, the HUD and analytics.
    void OnEnterScene(const Value& param) override;
    void OnLeaveScene() override;
    void DoDataExchange() override;
    // Plays the data root's current level.
    void Init();
    void LoadLevel(bool isAddRocket);
    void RePlay(bool isAddRocket);
    void HideUI();
    void ShowUI();
    void AnimateUI(Color color);
    void OnClickPause();
    void OnEscape() override;
    void OnClickItemCancel();
    void OnClickBallChange();
    void StelvarStart();
    void StelvarEnd(bool isSuccess, int starCount);
    // An attempt that the screen is taken from, by a scene change or with its stage, ends unfinished.
    void EndLeftAttempt();
    void OnDestroy() override;

    // LevelStart.cpp
    void OnPuzzleReady();
    void GameStart();

    // BoosterButtons.cpp
    void CheckUnlockItem();
    // Whether that item is on stand.
    bool IsActive(BubbleType type) const;
    void SetItemActive();
    void SetBombActive(bool isActive);
    void OnClickBomb();
    void OnClickLightning();
    void OnClickRainbow();
    void OnClickRocket();
    void OnBoosterBomb();
    void OnBoosterRocket();
    static bool AnimatorIsPlaying(const Animator& animator);

    // LevelClear.cpp. `isMove` means a first clear.
    void OnClearStart(std::function<void()> callback);
    void OnClearAnimation();
    void OnClickTapToSkip();
    void OnClear(std::shared_ptr<ScoreInfo> score);
    void OnCloseClearRibbonPopup(bool isMove, const std::shared_ptr<ScoreInfo>& score, int addedStarCount);
    void OnCloseClearPopup(ClearType type, bool isMove);
    void MoveLevel(ClearType type, bool isMove);

    // LevelFailure.cpp
    void OnFail();
    void ShowContinuePopup();
    void Continue(int addMoveCount, bool isBuy);
    void NoContinue();
    void ShowPausePopup();
    bool LoseDailyChallengeAchivement() const;

    // TutorialTriggers.cpp. A request is dropped while a tutorial is showing.
    void ShowTutorial(int step);
    Routine CoShowTutorial(int step);

    // ExtraMovesOffer.cpp
    void OnClickRewardAddMove();

protected:
    void Describe(ClassTable& table) const override;

private:
    static constexpr float kSlideTime = 0.5f;

    // PlaySceneHandler.cpp
    int LevelOnScreen() const { return currentlevel->levelNumber + 1; }
    // The level is being played and nothing is under way.
    bool IsWaitingForShot() const;
    void PlaceFrame();
    void SlideHudAway();
    void OnRemainCount(int count);
    void OnClearRemainCount(int count) { OnRemainCount(count); }
    void OnMoveLeft(int count);
    void SetMovesWarning(bool isLow);
    Routine CoMoveLeftAnimator();
    void OnUseItem(const std::string& item, bool isCombo);
    // Adds the attempt's time to the stored total, and gives that.
    float AddPlayTime() const;
    void EndFirstAttempt() const;

    // LevelStart.cpp
    void AnnounceRush();
    void AnnounceDailyChallenge();

    // BoosterButtons.cpp
    void OnChangedItem() { SetItemActive(); }
    void ShowChargeable(Item& face, BubbleType type, bool isUnlock, bool isCharged, const char* id) const;
    bool AcceptsBoosterTap(bool isUnlock) const;
    // Runs `putUp` at once when the player has the item, or else after they have bought it.
    void TakeOrBuy(BubbleItems kind, bool hasItem, std::function<void()> putUp);
    void NoteChargedUse(bool& isFirstUse, int tutorialStep);
    void PlayOnce(Animator& animator);
    Routine CoWaitAnimation(Ref<Animator> animator);

    // LevelClear.cpp
    Routine CoClearStart(std::function<void()> callback);
    // Gives the stars that the clear added to the level's best.
    int RecordClear(const ScoreInfo& score) const;
    void LogClear(const ScoreInfo& score, bool isFirstClear) const;

    // LevelFailure.cpp
    Stakes CurrentStakes() const;
    bool WouldLose(Stakes stakes) const;
    int BubblesLeft() const;
    void LogFailState(int left, const char* reason) const;
    void RecordFirstFail() const;
    void AcceptContinue(ContinueResult result);
    void DeclineContinue();
    void OnCloseFailPopup(const Value& result);
    void OnClosePausePopup(const Value& result);
    void GiveUp(bool isRetry, bool losesMedals);
    void ForgetAttempt() const;
    void LeaveUnfinished() const;

    // TutorialTriggers.cpp
    // False when the step may show only once in an attempt and has had its turn.
    bool TakeTutorialTurn(int step);
    Value::Array TutorialTargets(const TutorialInfo::Tutorial& row) const;
    void OnCloseTutorial(const TutorialInfo::Tutorial& row, ShooterState tempShooterState);

    // ExtraMovesOffer.cpp
    void OfferExtraMoves(int movesLeft);
    Routine CoAddMoveEffect();
    void WithdrawExtraMoves();
    void GrantExtraMoves();

    Tween seq;
    double startTime = 0;
    // Where the anchor put the empty area, which the slides move about.
    std::optional<Vec3> emptyAreaRest;
};
