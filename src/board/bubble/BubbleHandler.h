#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/bubble/BubbleColor.h"
#include "board/bubble/BubbleState.h"
#include "board/bubble/BubbleType.h"
#include "board/grid/Point.h"
#include "core/pool/TWRecycler.h"
#include "data/levels/Bubble.h"
#include "engine/Vocabulary.h"

class BubbleHandler;
class CopyShineHandler;
class MatchAnimationHandler;
class TailParticleHandler;

using BubbleList = std::vector<Ref<BubbleHandler>>;

// Any bubble that the player sees: on the board, as a cover or creator, in the shooter or in flight (pool template
// "Bubble"). It is bound to a record, shows its type and colour, and offers the routines that animate the rules.
//
// The routines run on their caller and never give the bubble back to the pool. One whose bubble has meanwhile been
// destroyed or handed out again leaves it alone and ends, but still reports.
class BubbleHandler : public TWRecycler {
public:
    // Called once, at the end of the frame in which a routine finishes, with the points earned. It may be empty. The
    // bubble is null only when it has been destroyed.
    using ReturnPoint = std::function<void(BubbleHandler* bubble, int score)>;
    // Local positions, shared by the flights of a winged bubble and its cover.
    using FlightPath = std::shared_ptr<std::vector<Vec3>>;

    // The values of `objname`.
    static constexpr const char* kOnBoard = "bubble";
    static constexpr const char* kShooter = "shooter";
    static constexpr const char* kClearBonus = "clearbubble";

    // The rules change its `t` and `c` in place.
    std::shared_ptr<Data::Bubble> bubbleInfo;
    BubbleState state = BubbleState::Stay;
    std::string objname;
    int dropScore = 0;
    int matchScore = 0;
    // The colour by which it is matched; -1 for two colours until the match has picked one.
    int matchedColor = -1;
    // The bubble whose match or blast reached this one, and the seconds after which that shows.
    Ref<BubbleHandler> hitBubble;
    float effectTime = 0;
    bool isComboBubble = false;
    bool isSpinner = false;
    bool isCenterBubble = false;
    // Where it hung when it was last bound; its effects go there.
    Ref<Node> parent;

    // From the template. Each sprite is on a child node of its own.
    Ref<Sprite> sprite;
    Ref<Sprite> firstHalf;  // Under `sprite2`: repaints the first of two colours with its mark moved aside.
    Ref<Sprite> sprite2;    // The second of two colours.
    Ref<Sprite> bubbleIn;   // The colour inside a shell.
    Ref<HitCircle> collider;
    const ParticleStyle* smokeParticle = nullptr;
    const ParticleStyle* cloudDeathParticle = nullptr;

    // The children of the current look, where it has them.
    Ref<Node> etc;
    Ref<Animator> animator;
    Ref<Component> spriteAnimator;
    Ref<CopyShineHandler> copyShine;
    Ref<TailParticleHandler> tailParticle;

    // Binds the record, builds its look and leaves the state at Stay. The states Copy, Wood and Pinata mean that the
    // bubble survived a hit, and play its crack.
    void SetData(std::shared_ptr<Data::Bubble> record, BubbleState hitState);
    // The same with a copy of the record.
    void SetData(const Data::Bubble& record, BubbleState hitState);

    BubbleType Type() const { return TypeFromCode(bubbleInfo->t); }
    void SetType(BubbleType type) { bubbleInfo->t = TypeCode(type); }
    Point Cell() const { return {bubbleInfo->x, bubbleInfo->y}; }
    // It holds its place on the board, or is flying to it.
    bool IsSettled() const { return state == BubbleState::Stay || state == BubbleState::Fly; }
    int GetPopScore() const { return matchScore; }
    int GetDropScore() const { return dropScore; }
    // The tween id of the landing bounce, which the routines finish or stop before they move the bubble.
    std::string BounceId() const { return std::to_string(Owner().Id()); }

    // The look.
    void DoDataExchange();
    void InitBubble();
    void InitAnimatorObj();
    void SetCopyShine();
    // Switches the sparks and flames of a booster. A bomb or rocket without them shows its still picture.
    void SetReadyEffect(bool isActive);
    void PlayAnimator(std::string_view animatorName);
    // Hands the animated child over to the caller.
    Animator* GetAnimator();
    void StartTail();
    void StartShooterComboTail();
    bool HasTail() const { return tailParticle != nullptr; }
    void StopTail();

    // Changes between turns, and the shooter's entrances and exits.
    Routine CoChangePaintBubble(float offsetTime, std::vector<int> colors);
    Routine CoChangeWaterballoonBubble(float offsetTime, int color);
    Routine CoChangeMorphBubble(float offsetTime, int color);
    Routine CoChangeGhostBubble(float offsetTime);
    Routine CoChangeFrogBubble(float offsetTime);
    Routine CoChangePlusMinusBubble(float offsetTime);
    Routine CoChangeSpikeBubble(float offsetTime);
    Routine CoAppearBubble(std::function<void()> callback, float scale);
    Routine CoDisappearBubble(std::function<void()> callback);
    // To the record's cell. The flight of a Wing cover moves the path towards the camera.
    Routine CoFly(FlightPath path);

    // Leaving the board. A two-colour bubble hit by a Normal or Rainbow bubble only loses `matchColor`, and stays.
    Routine CoAnimationMatch(BubbleType hitType, float offsetTime, int soundIndex, bool isScore, int matchColor,
                             ReturnPoint returnPoint);
    Routine CoAnimationSpecialMatch(float offsetTime, Point point, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationCoverMatch(float offsetTime, Point point, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationEtc(float offsetTime, bool isScore, ReturnPoint returnPoint);
    // Falls from one world position to another.
    Routine CoAnimationDrop(float offsetTime, float animationTime, Vec3 position1, Vec3 position2, Point point,
                            ReturnPoint returnPoint);
    Routine CoClearAnimation(int soundIndex, int clearIndex, ReturnPoint returnPoint);
    Routine CoAnimationClearSpinnerBubble(ReturnPoint returnPoint);
    static void FadeOut(Sprite& target, float duration);

    // Special bubbles breaking.
    Routine CoAnimationCloud(float offsetTime, Point point, int soundIndex, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationLeaves(float offsetTime, Point point, int soundIndex, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationWood(float offsetTime, Point point, int soundIndex, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationPinata(float offsetTime, Point point, int soundIndex, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationBeachBall(float offsetTime, Point point, int soundIndex, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationIron(float offsetTime, Point point, int soundIndex, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationHoney(float offsetTime, Point point, int soundIndex, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationMoveCreator(float delay);
    void AnimationCopy();
    void AnimationWood();
    void AnimationPinata();
    void AnimationIron();
    // On a cover that has just been laid. Only leaves call back.
    void AnimationCreateCover(BubbleType type, std::function<void()> onComplete);
    void AnimationShake();
    void PlaySmoke();

protected:
    void Describe(ClassTable& table) const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContact(Collider& wall) override;

private:
    static constexpr float kNoAngle = -1000;
    static constexpr float kFadedAlpha = 120 / 255.0f;

    // What sets one way of leaving the board apart from the others.
    struct Exit {
        float delay = 0;
        std::function<void()> strike;
        float linger = 0;  // Seconds between the strike and the score; 0 for the same step.
        std::function<void()> finish;
        bool isScore = true;
        Ref<Node> scoreParent;  // The controller's centre when empty.
    };

    void OnFrame() override;

    std::array<Sprite*, 4> Sprites() const { return {sprite, firstHalf, sprite2, bubbleIn}; }
    void BuildLook();
    void ResetLook();
    void InitBubbleInObj();
    void InitSpriteObj();
    void InitBombObj();
    void InitCopyShineObj();
    void InitEtcObj();
    void SetNormal();
    void SetFusion();
    void SetGhost();
    void SetMorph() { ShowShell(); }
    void SetPlus() { ShowShell(); }
    void SetMinus() { ShowShell(); }
    void SetPaint() { ShowShell(); }
    void SetBomb();
    void SetRocket();
    void SetLightning();
    void SetRainbow();
    void SetWood();
    void SetBeachball() { ShowTypePicture(); }
    void SetPinata();
    void SetCloud();
    void SetHoney() { ShowTypePicture(); }
    void SetSpike();
    void SetSleepySpike();
    void SetWaterBomb();
    void SetSpinner();
    void SetRope();
    void SetWing();
    void SetCreateBee();
    void SetCreateLadybird();
    void SetRubberDuck();
    void SetLego();
    void SetFrog();
    void SetArrangePosition();
    void SetLegoRotate();
    void ShowTypePicture(float z = 0);
    void ShowShell();
    void ShowTwoColors(int first, int second);
    Node& AddDecoration(const std::string& templateName, float z);
    void AddPlainChild(const std::string& templateName);
    void AddAnimatedChild(const std::string& templateName, std::string_view startState, float z = -0.1f);
    void AddTail();
    void HideLook();
    void FadeLook(float duration);

    Routine CoCloudAnimation();
    void StopCloudWobble();
    std::string CloudWobbleId() const { return std::to_string(Id()) + "Cloud"; }
    Routine CoSwapPicture(Ref<Sprite> target, std::function<std::string_view()> picture);
    // A bubble that swaps between two states each turn (a frog's open and shut mouth, a spike awake and asleep): the
    // clip of the change into a state, then that state's idle clip. A spike leaves a bubble of any other type as it is;
    // a frog makes it an open frog.
    struct TwoStates {
        BubbleType first;
        BubbleType second;
        const char* toFirst;
        const char* toSecond;
        const char* idleFirst;
        const char* idleSecond;
        bool isOtherTypeKept;
    };
    Routine CoFlip(float offsetTime, TwoStates states);
    void FlashPaintChange();
    void SetFlying(bool isFlying);

    Routine CoExit(Exit exit, ReturnPoint returnPoint);
    Routine CoBreak(Exit exit, ReturnPoint returnPoint);
    static Routine CoReport(Ref<BubbleHandler> bubble, int score, ReturnPoint returnPoint);
    void ShowPopEffect(BubbleType hitType, int color);
    MatchAnimationHandler& SpawnBurst();
    template <class T>
    T& SpawnCrash(const std::string& templateName);
    void Explode();
    void StartFalling(Vec3 from, Vec3 to, float seconds);
    int ScoreDrop();
    void ShowScore(int score, Node* popUpParent = nullptr);
    void PlayParticles(const ParticleStyle& style);
    static void PlayPopSound(int soundIndex);
    Node* AboveContainer() const { return parent ? parent->Parent() : nullptr; }
    Vec3 Lifted(float distance) const { return Owner().Position() - Vec3(0, 0, distance); }
    void Lift(float distance) { Owner().SetPosition(Lifted(distance)); }

    // The spinner's turn that the bubble has last been set upright for.
    float prevAngle = kNoAngle;
    bool isReadyEffectOn = true;
    bool isWobbling = false;
    // The hand-out during which the record was bound.
    int boundHandOut = -1;
};
