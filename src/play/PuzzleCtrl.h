#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/grid/BubbleGrid.h"
#include "core/pool/Lease.h"
#include "data/levels/Level.h"
#include "play/ParkingStateInfo.h"
#include "play/PlayStates.h"
#include "play/ScoreInfo.h"
#include "play/phases/ClearPump.h"
#include "play/phases/CloudPump.h"
#include "play/phases/CreatePump.h"
#include "play/phases/EndPump.h"
#include "play/phases/FailPump.h"
#include "play/phases/IdlePump.h"
#include "play/phases/MatchPump.h"

class BubbleProgress;
class ChangeShine;
class ComboProgress;
class GuideArea;
class Mission;
struct GuideDots;
struct GuideRules;
struct ShotAim;
struct ShotPath;

// Runs one level at a time: builds the board, keeps the shooter queue, lets the player aim and shoot, resolves each
// turn and decides between clear and fail. The play screen sets its walls, subscribes to its events and calls
// LoadLevel.
//
// Two things drive it: its own frame step runs the shooter (see ShooterState), and the routine CoPump steps the phases
// of the turn (see GamePump). The rules change the board at once and leave the showing to the bubbles' own routines,
// which run on this component and report their points back. Every group of methods below names its source file.
class PuzzleCtrl : public Component {
public:
    // Receives the seconds that the started animations take.
    using ReturnTime = std::function<void(float)>;
    using Callback = std::function<void()>;
    // Bubbles in the order in which a flood or blast reaches them. One may stand in it several times.
    using BubbleGroups = std::vector<BubbleList>;

    static constexpr const char* kTouchAreaTag = "_PlayTouchArea";
    // Stands for the shooter among the tutorials' cells, and is the cell of a fired rocket.
    static constexpr Point kOffBoard{-1, -1};

    Event<int> onRemainCount;
    Event<int> onMoveLeft;
    Event<int> onClearRemainCount;
    // The listener calls back when the clear bonus may begin.
    Event<Callback> onPuzzleClearStart;
    Event<ScoreInfoPtr> onPuzzleClear;
    // The type's name, and whether the bubble came through the queue instead of the item panel.
    Event<std::string, bool> onUseItem;
    Event<> onPuzzleFail;
    Event<> onPuzzleReady;
    Event<> onItemReset;
    Event<bool> onBombReset;
    Event<> onBoosterBomb;
    Event<> onBoosterRocket;
    Event<> onClearAnimation;

    // From the layout.
    Ref<Camera> viewCamera;
    Ref<Node> playCurtain;  // While it is active nothing is aimed.
    Ref<BubbleGrid> grid;
    Ref<Node> center;         // Holds the board.
    Ref<Node> spinnerCenter;  // The pivot of a spinner board.
    Ref<Node> shooterBoard;
    Ref<Node> dropPosition;
    std::vector<Ref<Sprite>> directions;  // The aim guide's dots.
    Ref<Label> scoreText;
    Ref<BubbleProgress> scoreProgress;
    Ref<ComboProgress> bombComboProgress;
    Ref<ComboProgress> rocketComboProgress;
    Ref<Mission> missionCtrl;
    Ref<ChangeShine> changeShine;
    Ref<Node> currentPosition;
    Ref<Node> nextPosition;
    Ref<Node> thirdPosition;
    Ref<Node> fourthPosition;
    Ref<Node> btnCancel;
    Ref<Node> itemForm;  // The swap control.
    Ref<Node> goodjob1;
    Ref<Node> goodjob2;
    Ref<Node> addMove;
    Ref<Animator> aniAddMove;
    Ref<Node> shooterPosition;  // Where granted moves fly to.
    Ref<Node> dailyChallenge;
    Ref<Sprite> dailyChallengeIcon;
    Ref<Label> dailyChallengeCount;

    // From the play screen, before LoadLevel. The walls bound the centre of a shot, in world space.
    float minX = -5;
    float maxX = 5;
    float minY = -5;
    float maxY = 5;
    float invisiableAreaY = 0;  // The height of the hidden band at the top of the board.
    bool isUnlockBomb = false;
    bool isUnlockLightning = false;
    bool isUnlockRainbow = false;
    bool isUnlockRocket = false;

    int boosterDropCount = 20;        // Drops that charge the bomb.
    int boosterComboCount = 7;        // Popping turns in a row that charge the rocket.
    int calculateColorLineCount = 9;  // The lowest rows, whose colours the shooter draws from.
    float nextScale = 0.8f;
    float thirdScale = 0.7f;
    float fourthScale = 0.6f;

    // The attempt.
    Data::LevelPtr currentLevel;
    ScoreInfoPtr scoreInfo = std::make_shared<ScoreInfo>();
    bool isSpinner = false;
    bool IsStart = false;  // Until the opening scroll has ended.
    int remainCount = 0;
    int clearRemainCount = 0;  // The moves that were left when the clear bonus began.
    int moveCount = 0;
    int tryCount = 0;  // Continues taken; the play screen counts them.
    // A charged booster waits to be used.
    bool hasBombBubble = false;
    bool hasRocketBubble = false;

    ShooterState shooterState = ShooterState::Stay;
    BallChangeState ballChangeState = BallChangeState::None;
    // The queue. Only a booster that is pushed in front fills the fourth slot, and only a second one the third.
    Ref<BubbleHandler> shooter;
    Ref<BubbleHandler> nextShooter;
    Ref<BubbleHandler> thirdShooter;
    Ref<BubbleHandler> fourthShooter;
    Ref<BubbleHandler> itemShooter;  // An item that stands in front of the hidden queue.
    Ref<BubbleHandler> moveShooter;  // The shot, from its release until the match has resolved it.

    // The aim, and the flight that it leads to.
    Vec3 shooterDirection{0};
    std::vector<Vec3> movePaths;
    std::vector<int> bounceSound;  // Indices into movePaths.
    int reflectCount = 0;
    ParkingStateInfo parkingStateInfo;

    IdlePump idlePump;
    MatchPump matchPump;
    CreatePump createPump;
    CloudPump cloudPump;
    EndPump endPump;
    ClearPump clearPump;
    FailPump failPump;

    // PuzzleCtrl.cpp: states and queries.
    GAMESTATE State() const { return state; }
    void SetState(GAMESTATE value);
    void GameStart() { SetState(GAMESTATE::PLAY); }
    // Null until the turn loop has started.
    GamePump* Pump() const { return pump; }
    ShooterState GetShooterState() const { return shooterState; }
    // Does nothing while a bonus sequence holds the shooter or a shot is on its way.
    void ExternalSetShooterState(ShooterState value);
    // No shot and no turn is under way: the player may aim, swap or take an item.
    bool IsShooterReady() const { return shooterState == ShooterState::Stay && pump == &idlePump; }
    int RemainCount() const { return clearRemainCount; }
    int MoveCount() const { return moveCount; }
    BubbleHandler* GetGridPointObject(Point cell) const { return grid->Get(cell); }
    // The nodes of the bubbles at those cells, and the shooter's for kOffBoard. An empty cell is left out.
    std::vector<Node*> GetGridPointsObject(const std::vector<Point>& cells) const;

    static bool IsColorType(BubbleType type) { return BubbleTypes::IsColor(type); }
    static bool IsDestroyType(BubbleType type) { return BubbleTypes::IsDestroy(type); }
    static bool IsMatchableWithoutColor(BubbleType type) { return BubbleTypes::IsMatchableWithoutColor(type); }
    static bool IsSpecialBubble(BubbleType type) { return BubbleTypes::IsSpecial(type); }
    static bool IsCoverType(BubbleType type) { return BubbleTypes::IsCover(type); }
    static bool IsCreatorType(BubbleType type) { return BubbleTypes::IsCreator(type); }
    // It breaks a shot that lands beside it without a match.
    static bool IsAroundMatchBubble(BubbleType type);
    static bool IsItemBubble(BubbleType type);
    // It can be earned in play.
    static bool IsChargingBubble(BubbleType type) { return IsBombBubble(type) || IsRocketBubble(type); }
    static bool IsBombBubble(BubbleType type) { return type == BubbleType::Bomb; }
    static bool IsRocketBubble(BubbleType type) { return type == BubbleType::Rocket; }
    static bool IsRainbowBubble(BubbleType type) { return type == BubbleType::Rainbow; }
    static bool IsLightningBubble(BubbleType type) { return type == BubbleType::Lightning; }

    // level/LevelSetUp.cpp. onPuzzleReady follows when the board has scrolled into place.
    void LoadLevel(Data::LevelPtr level, bool isAddRocket);
    void BoardPosition(bool isStart, ReturnTime returnTime);

    // level/LevelEnd.cpp
    // With `isClearPump` it also prepares the clear phase.
    bool IsClear(bool isClearPump);
    bool IsFailLevel() const { return IsOverMove() && pendingMoveCount == 0; }
    bool IsOverMove() const { return remainCount <= 0; }
    void ExecuteBonusTime();
    void ExecuteFail();
    void ContinueGame();
    // Pays out the rest of the clear bonus at once.
    void Skip();
    void EndGame();

    // level/MoveGrants.cpp
    // While the shooter is not ready, the moves wait until it is.
    void AddMove(int addMoveCount);
    void InitAddMove(int addMoveCount);
    // Pushes a bomb, and from a count of 2 a rocket too; each brings a move.
    Routine CoContinueAddItem(int count);

    // level/DailyChallengeBadge.cpp
    static void CountBubbleChallenge(const BubbleHandler& popBubble);
    void ShowDailyChallengeBubble();
    void ShowDailyChallengeStar();
    void ShowDailyChallengeMove(int count);
    void ShowDailyChallengeClear();

    // shooter/Aiming.cpp
    void SetShooterDirection(Vec3 touchPos, Vec3 startPos);
    static float GetAngle(Vec3 direction1, Vec3 direction2);
    // These work out movePaths and parkingStateInfo for the current aim.
    void SetDestPosition(const BubbleHandler& aimed);
    void SetDestPositionForSpinner(const BubbleHandler& aimed);
    bool IsCollidingBubble(Vec3 startPos, Vec3 endPos, float radius) const;

    // shooter/AimGuide.cpp
    void DirectionActive(bool isActive, BubbleHandler* aimed = nullptr);
    void GuideAreaActive(bool isActive);
    void ShowGuideArea(Point point, const BubbleHandler& aimed);
    void SetAimDisable();
    // Aims at a point given relative to the camera.
    void TutorialGuide(Vec3 pos);

    // shooter/ShooterQueue.cpp
    void BallChange();
    // Puts a bubble in front of the shooter, in exchange for those behind it, and adds a move.
    void PushShooter(const Data::Bubble& item);
    static void SetReadyEffect(BubbleHandler& bubble, bool isActive) { bubble.SetReadyEffect(isActive); }

    // shooter/Items.cpp. An item is paid for when it is shot; `isActiveCancle` offers the button that takes it back.
    void BallBomb(bool isActiveCancle, bool bForce);
    void BallRocket(bool isActiveCancle, bool bForce);
    void BallLightning(bool isActiveCancle);
    void BallRainbow(bool isActiveCancle);
    void ItemCancel();
    // Normal when no item stands.
    BubbleType CurrentItemType() const { return itemShooter ? itemShooter->Type() : BubbleType::Normal; }

    // shooter/Boosters.cpp
    void SetRocketShooter();

    // turn/TurnLoop.cpp
    void GoMatch();
    bool IsAllBubbleStable() const { return scoreInfo->matchBubbles.empty(); }

    // turn/Match.cpp
    void Match();

    // turn/MatchAreas.cpp
    // Whether the bubble is one of at least three of its colour.
    bool IsMatchable(BubbleHandler& bubble) const;
    static bool IsMatchTarget(const BubbleHandler& targetBubble, int matchColor);
    // What the bubble's blast or colour reaches. These three also write each member's state and effect time.
    BubbleGroups GetMatchArea(BubbleHandler& bubble, int matchColor, float offsetTime, bool isContainCopyBubble,
                              const BubbleList& nextMatchBubbles);
    BubbleGroups GetStepMatchBubble(BubbleHandler& bubble, int matchColor, bool isContainCopyBubble);
    BubbleGroups GetColorTypeStepMatchBubbles(bool isMatch, BubbleHandler& targetBubble, float offsetTime);
    std::vector<Point> GetRocketArea() const;
    // The cells, valid or not, that a special bubble blasts from that cell.
    std::vector<Point> BlastCells(BubbleType type, Point cell) const;
    // Of c from the line through a and b, in the plane of the board.
    static float CalcDistance(Vec3 a, Vec3 b, Vec3 c);
    // Equal times keep their order. The argument is left empty.
    static BubbleList SortingByEffectTime(BubbleList& nextMatchBubbles);
    // The bubble and all of that colour that are connected to it, shielded or not.
    BubbleList GetMatchBubble(BubbleHandler& bubble, int matchColor) const;
    // The landed shot and the bubbles around its cell.
    BubbleList GetSpecialBubbles() const;
    static void SetState(const BubbleGroups& groups, BubbleState bubbleState);

    // turn/BoardChanges.cpp
    void SetRemainCloudState();
    void SetCloudState();
    void CloudBubble(const ReturnTime& returnTime);
    // Lets every creator of one type lay a cover of the other and move on.
    void CreateBubble(BubbleType fromType, BubbleType toType, const ReturnTime& returnTime = {});
    void DestroyByWall(int x, int y);

    // turn/Drops.cpp
    void Drop(DropMap dropBubbles, const BubbleList& wingBubbles, const BubbleList& wingCovers);
    // Lets whatever hung from a bubble that the wall took fall at once, without points.
    void Drop2();

    // turn/Combos.cpp
    void SetPopCombo();
    void SetDropCombo();
    static Vec3 GetComboPosition(const std::vector<Vec3>& positions);

protected:
    void Describe(ClassTable& table) const override;

private:
    // A fall or a bonus flight that Skip can cut short.
    struct TrackedRoutine {
        RoutineHandle routine;
        Lease<BubbleHandler> bubble;
        bool isScored = true;
    };
    // Where, when and for how long a bubble falls, in world space.
    struct Fall {
        Vec3 start;
        Vec3 target;
        float delay;
        float time;

        // The animation of a bubble that falls this way, `lift` nearer to the camera.
        Routine Of(BubbleHandler& bubble, float lift, BubbleHandler::ReturnPoint report) const;
    };
    // What a finished fall does for the bomb gauge.
    enum class Charge { None, FlightOnly, Counted };
    enum class TutorialStep { BombReady = 2, RocketCharging = 3, RocketReady = 4, ItemReminder = 6 };

    // The cells by which a spinner board is shifted, right and down, against its level records.
    static constexpr int kSpinnerShift = 4;

    // PuzzleCtrl.cpp
    void OnFrame() override;
    void RunShooter();
    int LevelNumber() const { return currentLevel->levelNumber + 1; }
    void AddScore(int points);
    void RaiseMoveEvents();
    static void ShowTutorial(TutorialStep step);
    // All tweens of the controller carry this id, so that the next attempt can stop them.
    std::string TweenId() const { return std::to_string(Id()); }
    // A pooled bubble of the cell's size, in state Stay, whose node and `objname` are both `role`.
    static BubbleHandler& TakeBubble(Node& parent, const char* role, const Data::Bubble& record, Vec3 position);
    static void GiveBack(BubbleHandler* bubble);
    // The reports of a bubble's animations. Each gives the bubble back, unless the pool has already handed it on, and
    // asserts with `missingMessage` when it has been destroyed.
    BubbleHandler::ReturnPoint ScoreAndGiveBack(BubbleHandler& bubble, const char* missingMessage = nullptr);
    static BubbleHandler::ReturnPoint OnlyGiveBack(BubbleHandler& bubble, const char* missingMessage = nullptr);
    int RandomLevelColor() const;

    // level/LevelSetUp.cpp
    void InitInfo(bool isAddRocket);
    void StopLastAttempt();
    void InitBoard();
    void InitClearBubbles();
    void GenerateBoard();
    void OnBoardGenerated(bool isAddRocket);
    Routine CoGenerateBoard(Callback callback);
    Routine CoBoardPosition(bool isStart, ReturnTime returnTime, bool vivraRush);
    Vec3 BoardTarget(int lowestRow) const;
    void RaiseShooterBoard(float seconds);

    // level/LevelEnd.cpp
    void ClearSpinnerCenter();
    Routine CoExecuteFail();
    Routine CoClearAnimation();
    BubbleHandler& TakeBonusBubble();
    Routine CoClearRoutine(Routine routine, Lease<BubbleHandler> bubble);
    // Runs the routine, which stands in the list meanwhile.
    Routine Track(std::vector<TrackedRoutine>& list, Routine routine, Lease<BubbleHandler> bubble, bool isScored);

    // level/MoveGrants.cpp
    Routine CoVivraRush();
    Routine CoAddMoveEffect(std::vector<Data::Bubble> bubbleDataList);
    Routine CoGrant(std::vector<Data::Bubble> grants);
    Routine CoAnimateRemainCount(int changeCount);

    // level/DailyChallengeBadge.cpp
    void InitDailyChallenge();
    bool IsChallengeOpen() const;
    void ShowChallengeGain(bool isAnimated);
    Routine CoDailyChallengeAnimation();

    // shooter/Aiming.cpp
    bool IsTouchingPlayArea() const;
    void MouseTouch();
    void ReleaseAim(BubbleHandler& aimed);
    void SetShine();
    void MoveFast();
    ShotAim AimOf(const BubbleHandler& aimed) const;
    void AdoptPath(ShotPath&& path);
    Point CellAt(Vec3 worldPosition) const;
    std::optional<Point> FreeCellAtShooter() const;
    bool CanLandAt(Point cell) const;

    // shooter/AimGuide.cpp
    void AimAt(Vec3 target, BubbleHandler& aimed);
    void DirectionMove(BubbleHandler& aimed);
    void SpinnerDirectionMove(BubbleHandler& aimed);
    GuideRules GuideRulesOf(const BubbleHandler& aimed) const;
    // Answers whether the path and the markers have to be worked out again.
    bool PlaceDots(const GuideDots& dots);
    bool IsGuideShowing() const { return directions.front()->Owner().IsActiveSelf(); }
    void HideGuide();
    std::vector<Point> GuideCells(Point landing, BubbleType type) const;

    // shooter/Shot.cpp
    void Shoot();
    Routine CoShoot(float time);
    void LaunchRocket();
    void Land();
    Routine CoWaitAnimation(Ref<Animator> animator);
    static bool AnimatorIsPlaying(const Animator& animator);
    float Rotate(Vec3 hitWallPos, Vec3 direction);
    Routine CoRotate(float rotation, Callback callback);
    bool UpdateRotation(float initialAngle, float totalRotation, double initialTime, float speedUpTime);

    // shooter/ShooterQueue.cpp
    std::array<Ref<BubbleHandler>*, 4> Slots() { return {&shooter, &nextShooter, &thirdShooter, &fourthShooter}; }
    void InitShooter();
    void GenerateShooter(bool startGame, bool isChangeBallState);
    void CreateShooter(bool startGame, const std::vector<int>& colors, bool isChangeBallState);
    void CreateNextShooter(bool startGame, const std::vector<int>& colors, bool bEdge);
    void CheckRemainShooter();
    void CheckActiveShooter();
    std::vector<int> RemainColors() const;
    // The next of the level's start colours while they last, else one of `colors` other than `avoided`.
    int DrawShooterColor(const std::vector<int>& colors, int avoided = -1);
    void RememberColor(int color);
    BubbleHandler& TakeQueueBubble(const Data::Bubble& record, const Node& slot);
    // Adds a bubble's curved move between two slots to a sequence. Its scale is a share of the cell's size.
    static void AddSlotMove(const Sequence& moves, BubbleHandler& bubble, Vec3 from, Vec3 via, Vec3 to, float scale,
                            Ease pathEase = Ease::OutQuad);
    static void AddSlotMove(const Sequence& moves, BubbleHandler& bubble, const Node& from, const Node& to, Vec2 bend,
                            float scale);
    Sequence NewQueueSequence(bool endsBallChange);
    void MoveQueueBack(const Sequence& moves);
    void RefreshReadyEffects();

    // shooter/Items.cpp
    void PutUpItem(BubbleType type, bool isActiveCancle, bool bForce);
    void CreateItemShooter(const Data::Bubble& initShooter, bool isActiveCancle);
    void HoldQueueRecords();
    void RestoreQueue();
    bool UseItem();

    // shooter/Boosters.cpp
    void CheckBooster();
    bool CanChargeBomb() const;
    void FillBombGauge();
    Routine CoChargeBooster(Ref<BubbleHandler> handler);
    Routine CoCreateComboShooter(bool isRocket, bool isChangeBallState);

    // turn/TurnLoop.cpp
    void Park();
    void RestartPump();
    Routine CoPump();
    void BounceBubbles();
    static void Bounce(BubbleHandler* bubble, Vec3 offset, float offsetFloat);

    // turn/Match.cpp
    void EndLostShot();
    void TouchNeighbors(BubbleHandler& shot, bool isMatchable, BubbleList& queue);
    void CountAsMatched(BubbleHandler& bubble);
    Routine CoWoodBubble();
    Routine CoMatch(BubbleList nextMatchBubbles, int soundIndex, std::shared_ptr<BubbleList> matchBubbles);
    void Detonate(BubbleHandler& bubble, BubbleList& queue, const BubbleList& handled);
    // Answers false for a bubble that was not used up, and that another blast may therefore reach.
    bool React(BubbleHandler& bubble, int soundIndex);
    void Pop(BubbleHandler& bubble, int soundIndex);
    void SplitColors(BubbleHandler& bubble, int soundIndex);
    void HitHardBubble(BubbleHandler& bubble, int soundIndex);
    void SprayPaint(const BubbleHandler& paint);
    void SplashColor(const BubbleHandler& balloon);

    // turn/Covers.cpp
    // False when the bubble must not pop.
    bool MatchCover(BubbleHandler& bubble, int x, int y);
    static bool IsDeleteCover(const BubbleHandler& cover, const BubbleHandler& bubble);
    void MatchCreator(const BubbleHandler& bubble, int x, int y);
    void PopCover(Point cell, float delay);
    void BreakLeaves(Point cell, float delay);
    static void SetCopyBubble(BubbleHandler& copyBubble);

    // turn/BoardChanges.cpp
    void SetRemainGhost() { grid->SetRemainGhost(); }
    void ChangeMorphBubble(const ReturnTime& returnTime = {});
    void ChangeGhostBubble(const ReturnTime& returnTime = {});
    void ChangeFrogBubble(const ReturnTime& returnTime = {});
    void ChangePlusMinusBubble(const ReturnTime& returnTime = {});
    void ChangeSpikeBubble(const ReturnTime& returnTime = {});
    void ChangeEach(const BubbleList& bubbles, const std::function<Routine(BubbleHandler&)>& change,
                    const ReturnTime& returnTime);
    BubbleHandler* ChooseCreatorTarget(const BubbleHandler& creator) const;
    void MoveCreator(BubbleHandler& fromBubble, const BubbleHandler& toBubble, BubbleType fromType);
    BubbleHandler* CreateAt(Point cell, BubbleType type, int z);
    // Empties all three layers of a cell.
    void EmptyCell(Point cell, bool isDrop);

    // turn/Drops.cpp
    BubbleList GetUnlinkBubbles();
    void SetUnlinkBubbles();
    Routine CoDropBubble(DropMap dropBubbles, ReturnTime returnTime);
    Routine CoDropBubble(BubbleList dropBubbles, ReturnTime returnTime);
    Fall PlanFall(const BubbleHandler& bubble, float delay) const;
    Fall PlanScoredFall(BubbleHandler& bubble, float delay);
    void StartScoredFall(BubbleHandler& bubble, const Fall& fall, float lift, Charge charge);
    void StartUnscoredFall(BubbleHandler* bubble, const Fall& fall, float lift);
    void SaveDroppedDuck(BubbleHandler& duck, bool isPlainShot);
    Routine CoDropRoutine(Routine dropRoutine, Lease<BubbleHandler> dropBubble, bool isScored);
    std::vector<Point> FreeEdgeCells() const;
    Routine CoFly(std::vector<Point> points, BubbleList wingBubbles, BubbleList wingCovers);
    void FlyTo(Point cell, BubbleHandler& bubble, BubbleHandler& cover);

    // turn/Combos.cpp
    void InitComboScore();
    Routine CoPopComboAnimation(float returnTime);
    Routine CoDropComboAnimation(float returnTime);
    void AwardCombo(const std::vector<Vec3>& positions, int bonus);
    void AnimationGoodJob(int popNDropCount);
    Routine CoInactiveGoodjob();

    GAMESTATE state = GAMESTATE::PENDING;
    GamePump* pump = nullptr;
    bool enabledPump = false;  // CoPump is running.
    float testTime = 0;        // Since the last shot parked or the board began to scroll.
    int pendingMoveCount = 0;  // Granted while the shooter was not ready.
    bool hasEnded = false;     // onPuzzleClear has been raised.

    // The queue's records while it is hidden behind an item, which lasts until the item is cancelled or its turn ends.
    bool isQueueHeld = false;
    std::shared_ptr<Data::Bubble> shooterBubble;
    std::shared_ptr<Data::Bubble> nextShooterBubble;
    std::shared_ptr<Data::Bubble> thirdShooterBubble;
    std::shared_ptr<Data::Bubble> fourthShooterBubble;
    int shooterBubbleCreateCount = 0;  // Start colours used.
    std::vector<int> colorList;        // The last two colours drawn at random, oldest first.
    bool hasGrantedRocket = false;     // The attempt began with a free rocket, not yet fired.
    // The record of the queued bubble that stands for a charged booster.
    std::shared_ptr<Data::Bubble> chargedRecord;

    float touchTime = 0;  // How long the aim has rested.
    Vec3 prevShooterDirection{0};
    Vec3 prev2ShooterDirection{0};
    int directionCount = 0;  // Dots in use.
    std::vector<Ref<GuideArea>> guideAreas;
    bool hasDestination = false;  // The last path found a free cell.

    bool isShotFlying = false;
    bool isShotPaidByCharge = false;
    // The type of the shot that last reached the board. The bubble itself may be back in the pool by now.
    std::optional<BubbleType> landedShotType;
    int commonShootCount = 0;  // Shots since the level's free item was last used or pointed out.

    RoutineHandle rotateRoutine;
    std::vector<TrackedRoutine> dropRoutines;
    std::vector<TrackedRoutine> clearRoutines;
    std::vector<Lease<BubbleHandler>> clearBubbles;
    std::vector<Ref<Animator>> flyingRockets;
};
