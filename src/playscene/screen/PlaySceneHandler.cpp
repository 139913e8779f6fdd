/*
 * Runs the screen a level is played on: it lays out the frame, listens to the puzzle controller
 * and opens and closes each attempt. Entering subscribes the handlers and then goes through Init
 * and RePlay to LoadLevel, which a retry enters at RePlay. From there the controller's events
 * drive the counters and lead into the start, clear and fail steps. The layout depends on the cell
 * size that DoDataExchange stores in Coordinate. isProgressLevel is true from the start of an
 * attempt to its reported end, so leaving the screen reports an open attempt once.
 */
#include "playscene/screen/PlaySceneHandler.h"

#include "board/grid/Coordinate.h"
#include "core/director/Director.h"
#include "core/sound/TWSoundHelper.h"
#include "data/DataContainer.h"
#include "data/wallet/Wallet.h"
#include "meta/map/TindleBannerAnchor.h"
#include "play/PuzzleCtrl.h"
#include "playscene/hud/Item.h"
#include "playscene/rules/FrameFit.h"
#include "services/diagnostics/StelvarHelper.h"
#include "ui/animation/AnimateRemain.h"
#include "ui/fit/AnchorPosition.h"

using Tarnwell::Wallet;

namespace {

// The cell width for which the board line is drawn.
constexpr float kBoardLineCell = 1.024328f;
constexpr int kLevelsPerBackground = 40;
constexpr int kBackgroundHeadStart = 10;
constexpr int kLowMoves = 5;
constexpr float kDimmedAlpha = 0.2f;
constexpr float kDimTime = 0.5f;
constexpr float kOfferScale = 0.8f;
constexpr const char* kPlayTimeKey = "level_play_time";
constexpr const char* kMoveLeftRoutine = "CoMoveLeftAnimator";

// Works on the world position; a negative distance moves the node down.
void MoveUp(Node& node, float distance) {
    node.SetPosition(node.Position() + Vec3(0, distance, 0));
}

}  // namespace

void PlaySceneHandler::Describe(ClassTable& table) const {
    using Self = PlaySceneHandler;
    SceneHandler::Describe(table);
    table.Method("ShowTutorial", &Self::ShowTutorial)
        .Method("HideUI", &Self::HideUI)
        .Method("ShowUI", &Self::ShowUI)
        .Method("OnClickPause", &Self::OnClickPause)
        .Method("OnClickItemCancel", &Self::OnClickItemCancel)
        .Method("OnClickBallChange", &Self::OnClickBallChange)
        .Method("OnClickBomb", &Self::OnClickBomb)
        .Method("OnClickLightning", &Self::OnClickLightning)
        .Method("OnClickRainbow", &Self::OnClickRainbow)
        .Method("OnClickRocket", &Self::OnClickRocket)
        .Method("OnClickTapToSkip", &Self::OnClickTapToSkip)
        .Method("OnClickRewardAddMove", &Self::OnClickRewardAddMove);
}

void PlaySceneHandler::DoDataExchange() {
    const FrameFit fit = FrameFit::For(TindleBannerAnchor::GetScreenSize());
    // The cell size is shared state: PlaceFrame derives the board, the bottom line and the limits
    // for bubbles from it, so it has to be set before a level is loaded.
    Coordinate::sizeX = fit.cell.x;
    Coordinate::sizeY = fit.cell.y;

    // The side lines stand half the board's width from the middle. Ten cells of width 1 would put
    // them at -5 and 5.
    const float halfWidth = fit.cell.x * Coordinate::width * 0.5f;
    leftLine->SetLocalPosition({-halfWidth, 0, 0});
    rightLine->SetLocalPosition({halfWidth, 0, 0});
    button->SetLocalPosition({0, fit.buttonY, 0});
    bomb->Owner().Parent()->SetLocalScale(Vec3(fit.boosterScale));
    buttonBG->SetLocalPosition({0, fit.jettyY, 2});
    // The line is drawn for one cell width, so it is stretched by the ratio of the real width to
    // that one.
    boardLine->SetLocalScale({fit.cell.x / kBoardLineCell, 1, 0});
}

void PlaySceneHandler::OnEnterScene(const Value& param) {
    using Self = PlaySceneHandler;
    isEdit = ParamOr(param["isEdit"], false, "its edit flag");
    // Every way into the screen chooses its level first, but a driver may change to it from the editor's first screen.
    if (!Root::Data()->currentLevel) return Log::Error("PlayScene was opened without a level to play, and shows none");
    if (isEdit) CheckUnlockItem();

    PuzzleCtrl& ctrl = *puzzleCtrl;
    // Each event subscribed here needs its counterpart in OnLeaveScene, or it would still point at
    // this handler after the screen is left.
    ctrl.onPuzzleClearStart.Subscribe(*this, &Self::OnClearStart);
    ctrl.onPuzzleClear.Subscribe(*this, &Self::OnClear);
    ctrl.onPuzzleFail.Subscribe(*this, &Self::OnFail);
    ctrl.onRemainCount.Subscribe(*this, &Self::OnRemainCount);
    ctrl.onMoveLeft.Subscribe(*this, &Self::OnMoveLeft);
    ctrl.onClearRemainCount.Subscribe(*this, &Self::OnClearRemainCount);
    ctrl.onPuzzleReady.Subscribe(*this, &Self::OnPuzzleReady);
    ctrl.onItemReset.Subscribe(*this, &Self::SetItemActive);
    ctrl.onBombReset.Subscribe(*this, &Self::SetBombActive);
    ctrl.onUseItem.Subscribe(*this, &Self::OnUseItem);
    ctrl.onBoosterBomb.Subscribe(*this, &Self::OnBoosterBomb);
    ctrl.onBoosterRocket.Subscribe(*this, &Self::OnBoosterRocket);
    ctrl.onClearAnimation.Subscribe(*this, &Self::OnClearAnimation);
    Wallet::itemChangedCallback.Subscribe(*this, [this](const Tarnwell::InventoryItem&, int) { OnChangedItem(); });
    // Comes after the subscriptions, so that an event raised while the level loads finds its
    // handler.
    Init();
}

void PlaySceneHandler::OnLeaveScene() {
    // The fold calls Unsubscribe on each event passed, whatever its argument types, so a new event
    // needs just its name added below.
    const auto unsubscribe = [this](auto&... events) { (events.Unsubscribe(*this), ...); };
    PuzzleCtrl& ctrl = *puzzleCtrl;
    unsubscribe(ctrl.onPuzzleClearStart, ctrl.onPuzzleClear, ctrl.onPuzzleFail, ctrl.onRemainCount, ctrl.onMoveLeft,
                ctrl.onClearRemainCount, ctrl.onPuzzleReady, ctrl.onItemReset, ctrl.onBombReset, ctrl.onUseItem,
                ctrl.onBoosterBomb, ctrl.onBoosterRocket, ctrl.onClearAnimation, Wallet::itemChangedCallback);
    EndLeftAttempt();
    Director::BGMSetting();
}

// Unloaded with its stage. Not when the whole game goes at quit: an attempt open then is left for the next run to
// report.
void PlaySceneHandler::OnDestroy() {
    // After a normal leave the attempt is already closed, and EndLeftAttempt then does nothing.
    if (Owner().IsDoomed()) EndLeftAttempt();
    SceneHandler::OnDestroy();
}

// Background and canopy are picked by the same number, each modulo its own list. Equal lengths
// keep the pairs together when the number wraps round.
static_assert(PlaySceneHandler::kCanopies.size() == Director::spriteNames.size());

void PlaySceneHandler::Init() {
    currentlevel = Root::Data()->currentLevel;
    // Integer division changes the scenery every 40 levels, with the first change 10 levels early:
    // levels up to 29 give 0, 30 to 69 give 1, and 70 starts 2.
    const int scenery = (currentlevel->levelNumber + kBackgroundHeadStart) / kLevelsPerBackground;
    bg->SetPicture(Director::spriteNames[scenery % Director::spriteNames.size()]);
    canopy->SetPicture(kCanopies[scenery % kCanopies.size()]);
    RePlay(false);
}

void PlaySceneHandler::RePlay(bool isAddRocket) {
    LoadLevel(isAddRocket);
    // Puts the level's full allowance on the counter without going through OnMoveLeft and its
    // low-move effects.
    OnRemainCount(currentlevel->boardCondition.moveCount);
}

// Brings a used screen back to its starting state. PlaceFrame comes first, as it sets the
// controller's limits before the level is loaded into it, and SlideHudAway then shifts the bars
// from their resting places.
void PlaySceneHandler::LoadLevel(bool isAddRocket) {
    Director::BGMSetting();
    ballChangeCount = 0;
    // Marks the HUD as hidden so that the next ShowUI gets past its guard and fades it in.
    isHideUI = true;
    tapToSkip->Owner().SetActive(false);
    PlaceFrame();
    SlideHudAway();
    puzzleCtrl->LoadLevel(currentlevel, isAddRocket);

    SetMovesWarning(false);
    // The banner's routine is stopped before its node is switched off below, so it cannot carry on
    // into the new level.
    Stop(kMoveLeftRoutine);
    for (const Component* effect :
         std::initializer_list<Component*>{moveLeft, bubbleDropAnimator, rocketAnimator, clearAnimator}) {
        effect->Owner().SetActive(false);
    }
    firework->SetActive(false);
    WithdrawExtraMoves();
    // An offer that ran out has shrunk to zero, and would be invisible the next time without this.
    rewardAddMove->SetLocalScale(Vec3(kOfferScale));

    CheckUnlockItem();
    SetItemActive();
    StelvarStart();
}

void PlaySceneHandler::PlaceFrame() {
    Node& empty = emptyArea->Owner();
    empty.SetActive(true);
    // The resting place is taken on the first load, before SlideHudAway has moved the node.
    // Reading it again later would store a shifted position.
    if (!emptyAreaRest) emptyAreaRest = empty.LocalPosition();
    // A slide from the last level may still be running and would drag the bars away from the
    // places set here.
    for (Node* block : {&empty, top.Get(), bottom.Get()}) Tweens::Kill(*block);
    empty.SetLocalPosition(*emptyAreaRest);

    PuzzleCtrl& ctrl = *puzzleCtrl;
    // The hidden height is capped, and the top bar takes up the rest. If the cap were 3, a rest at
    // -4 would give a hidden height of 3 and the bar at -1; a rest at -2 would give 2 and the bar
    // at 0.
    const bool isVeryTall = std::abs(emptyAreaRest->y) > kMostHiddenHeight;
    ctrl.invisiableAreaY = isVeryTall ? kMostHiddenHeight : -emptyAreaRest->y;
    top->SetLocalPosition(isVeryTall ? *emptyAreaRest + Vec3(0, kMostHiddenHeight, 0) : Vec3(0));

    const Vec2 halfCell = Vec2(Coordinate::sizeX, Coordinate::sizeY) * 0.5f;
    board->SetPosition(topLine->Position() - Vec3(0, halfCell.y, 0));
    bottom->SetLocalPosition(Vec3(0));
    bottomLine->SetLocalPosition({0, Coordinate::sizeY * -kRowsToBottomLine - ctrl.invisiableAreaY, 0});
    boardLine->SetActive(false);

    // Limits for a bubble's centre, so they lie half a cell inside the side lines and the top
    // line. The lower limit is the bottom line itself.
    ctrl.minX = leftLine->Position().x + halfCell.x;
    ctrl.maxX = rightLine->Position().x - halfCell.x;
    ctrl.maxY = topLine->Position().y - halfCell.y;
    ctrl.minY = bottomLine->Position().y;
}

// Parks the bars out of view until OnPuzzleReady slides them back by the same distance.
void PlaySceneHandler::SlideHudAway() {
    MoveUp(*bottom, -kSlideDistance);
    MoveUp(*top, kSlideDistance);
    MoveUp(emptyArea->Owner(), kSlideDistance);
}

void PlaySceneHandler::OnRemainCount(int count) {
    remainCount->SetText(std::to_string(count));
}

void PlaySceneHandler::OnMoveLeft(int count) {
    // The sound and banner come once per board, at exactly 5 moves. The red counter below follows
    // every count instead, so it goes white again when moves are added and the count passes 5.
    if (count == kLowMoves && showMoveLeft) {
        TWSoundHelper::Play("play_10move");
        Restart(kMoveLeftRoutine, CoMoveLeftAnimator());
        showMoveLeft = false;
    }
    OfferExtraMoves(count);
    SetMovesWarning(count <= kLowMoves);
}

void PlaySceneHandler::SetMovesWarning(bool isLow) {
    if (isLow) {
        aniRemainCount->StartAnimation();
        remainCount->SetTint({1, 0, 0, 1});
    } else {
        aniRemainCount->StopAnimation();
        remainCount->SetTint(Color::White());
        // The animation may stop halfway through a pulse, which would leave the label at an odd
        // size.
        remainCount->Owner().SetLocalScale(Vec3(1));
    }
}

Routine PlaySceneHandler::CoMoveLeftAnimator() {
    constexpr Vec3 kMiddle{0, 3, -20};
    constexpr Vec3 kAside{15, 0, 0};
    Node& banner = moveLeft->Owner();
    banner.SetActive(true);
    banner.SetLocalScale({2, 0, 2});
    // Starts 15 to the right, rests in the middle and leaves 15 to the left.
    banner.SetLocalPosition(kMiddle + kAside);
    moveLeft->SetTint(Color::White().WithAlpha(0.5f));

    banner.Tween().LocalPosition(kMiddle, 0.5f).Ease(Ease::OutBack);
    banner.Tween().Scale(Vec3(2), 0.5f);
    moveLeft->Tween().Tint(Color::White(), 0.5f);
    // Includes the half second of sliding in, so the banner stands still for 0.8 seconds.
    co_await Seconds(1.3f);

    banner.Tween().LocalPosition(kMiddle - kAside, 0.3f);
    banner.Tween().Scale(Vec3(2, 3, 2), 0.3f);
    moveLeft->Tween().Alpha(0, 0.3f);
    co_await Seconds(0.3f);
    banner.SetActive(false);
}

void PlaySceneHandler::HideUI() {
    // Repeated calls are dropped, so a fade under way is not started over.
    if (isHideUI) return;
    isHideUI = true;
    AnimateUI(Color::White().WithAlpha(kDimmedAlpha));
}

void PlaySceneHandler::ShowUI() {
    if (!isHideUI) return;
    isHideUI = false;
    AnimateUI(Color::White());
}

void PlaySceneHandler::AnimateUI(Color color) {
    // A fade in the other direction may still be running; it is ended so that the two do not pull
    // at the same tints. Inserting at 0 makes all the new tweens start together.
    seq.Kill();
    const Sequence fade(*this);
    for (Sprite* sprite : uiSprites) fade.Insert(0, sprite->Tween().Tint(color, kDimTime));
    for (Label* label : uiTexts) fade.Insert(0, label->Tween().Tint(color, kDimTime));
    seq = fade;
}

// Guards the pause and the extra moves, so that neither interrupts a shot in progress.
bool PlaySceneHandler::IsWaitingForShot() const {
    return puzzleCtrl->State() == GAMESTATE::PLAY && puzzleCtrl->IsShooterReady();
}

void PlaySceneHandler::OnClickPause() {
    if (!IsWaitingForShot()) return;
    TWSoundHelper::Play("common_button");
    ShowPausePopup();
}

void PlaySceneHandler::OnEscape() {
    // The curtain, which holds off taps while the screen is being left, does not stop the key.
    if (!IsWaitingForShot() || curtain->IsActiveSelf()) return;
    puzzleCtrl->SetAimDisable();
    ShowPausePopup();
}

void PlaySceneHandler::OnClickItemCancel() {
    TWSoundHelper::Play("common_button");
    puzzleCtrl->ItemCancel();
}

void PlaySceneHandler::OnClickBallChange() {
    // Counts taps, whatever BallChange makes of them. LoadLevel resets the count and StelvarEnd
    // reports it.
    ++ballChangeCount;
    puzzleCtrl->BallChange();
}

void PlaySceneHandler::StelvarStart() {
    startTime = Time::Now();
    StelvarHelper::startStageEvent(currentlevel->AnalyticsName());
    isProgressLevel = true;
}

// The flag allows one end event per started stage. The ball change count is outside it and is
// logged at each call.
void PlaySceneHandler::StelvarEnd(bool isSuccess, int starCount) {
    if (isProgressLevel) {
        StelvarHelper::endStageEvent(isSuccess, isSuccess ? starCount : -1);
        isProgressLevel = false;
    }
    StelvarHelper::logEvent("BallChangeCount", currentlevel->AnalyticsName(), ballChangeCount);
}

void PlaySceneHandler::EndLeftAttempt() {
    if (isProgressLevel && currentlevel) StelvarEnd(false, -1);
}

void PlaySceneHandler::OnUseItem(const std::string& item, bool isCombo) {
    StelvarHelper::logEvent(isCombo ? "Combo_Item" : "Use_Item", item, currentlevel->AnalyticsName());
}

// Adds the time since StelvarStart without moving startTime, so a second call in the same attempt
// would count that time twice.
float PlaySceneHandler::AddPlayTime() const {
    const float total = Settings().GetFloat(kPlayTimeKey) + static_cast<float>(Time::Now() - startTime);
    Settings().SetFloat(kPlayTimeKey, total);
    Settings().Save();
    return total;
}

void PlaySceneHandler::EndFirstAttempt() const {
    // Returns early so that the level is saved only when the flag really changes.
    if (!currentlevel->record().isFirstAttempt) return;
    currentlevel->record().isFirstAttempt = false;
    currentlevel->SaveContext();
}
