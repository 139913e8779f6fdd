// What each type of bubble looks like.
#include <fmt/format.h>

#include "board/bubble/BubbleHandler.h"
#include "board/bubble/BubblePictures.h"
#include "board/effects/BabyLoverDuckHandler.h"
#include "board/effects/CopyShineHandler.h"
#include "board/effects/TailParticleHandler.h"
#include "board/templates/EffectKit.h"
#include "core/pool/TWPool.h"
#include "data/DataContainer.h"
#include "services/diagnostics/Debugger.h"

namespace {

// Smaller z is nearer the camera. In a two-colour look the full first bubble lies at 0, its
// repainted half at -0.05 and the second colour at -0.1, while the colour inside a shell sits
// behind it at 0.2.
constexpr float kOverlayZ = -0.1f;
constexpr float kFirstHalfZ = -0.05f;
constexpr float kInnerZ = 0.2f;
constexpr float kPlainChildZ = -1;
// A world distance handed to Lifted, unlike the local depths around it.
constexpr float kShineLift = 5;
constexpr float kTailZ = 0.1f;

// The bricks that two spinner levels tilt to follow their shape.
struct TiltedBrick {
    int levelNumber;
    Point cell;
    float degrees;
};
// A row counts only when both level number and cell match, and its angle is a world rotation.
// Bricks without a row stand upright.
constexpr TiltedBrick kTiltedBricks[] = {
    {39, {5, 10}, -60}, {39, {5, 11}, -60}, {39, {6, 12}, -60}, {39, {6, 13}, -60}, {39, {7, 14}, -60},
    {39, {13, 10}, 60}, {39, {12, 11}, 60}, {39, {12, 12}, 60}, {39, {11, 13}, 60}, {39, {11, 14}, 60},
    {49, {7, 11}, -60}, {49, {6, 12}, -60}, {49, {10, 11}, 60}, {49, {12, 12}, 60},
};

// ResetSprite leaves its sprite switched off, so a look has to bring each layer it uses back
// through here.
void Show(Sprite& sprite, std::string_view picture) {
    sprite.SetPicture(picture);
    sprite.Owner().SetActive(true);
}

// Undoes what a former look or exit left on the sprite. The white tint also brings back the alpha
// that a faded ghost or FadeOut has lowered.
void ResetSprite(Sprite& sprite, float z) {
    sprite.SetTint(Color::White());
    sprite.Owner().SetLocalRotation(0);
    sprite.Owner().SetLocalScale(Vec3(1));
    sprite.Owner().SetLocalPosition({0, 0, z});
    sprite.Owner().SetActive(false);
}

// Removes the whole child node, not just the component, and empties the reference so that a second
// call does nothing.
template <class T>
void DestroyNodeOf(Ref<T>& component) {
    if (component) component->Owner().Destroy();
    component = nullptr;
}

}  // namespace

void BubbleHandler::InitBubble() {
    for (const char* step : {"(InitBubbleInObj)", "(InitSpriteObj)", "(InitBombObj)", "(InitCopyShineObj)"}) {
        if (Owner().IsDoomed()) Debugger::Assert(false, fmt::format("{0} bubble is null", step));
    }
    ResetLook();
}

// Takes the bubble back to a blank: sprites hidden, decorations destroyed, turn undone. BuildLook
// relies on this, since the looks switch on what they need and hide nothing. The tail is left
// alone; StopTail removes that.
void BubbleHandler::ResetLook() {
    StopCloudWobble();
    Owner().SetLocalRotation(0);
    InitBubbleInObj();
    InitSpriteObj();
    InitBombObj();
    InitCopyShineObj();
    InitEtcObj();
    InitAnimatorObj();
}

void BubbleHandler::InitBubbleInObj() {
    bubbleIn->Owner().SetActive(false);
}

void BubbleHandler::InitSpriteObj() {
    ResetSprite(*sprite, 0);
    ResetSprite(*firstHalf, kFirstHalfZ);
    ResetSprite(*sprite2, kOverlayZ);
    ResetSprite(*bubbleIn, kInnerZ);
}

void BubbleHandler::InitBombObj() {
    DestroyNodeOf(spriteAnimator);
}

void BubbleHandler::InitCopyShineObj() {
    DestroyNodeOf(copyShine);
}

void BubbleHandler::InitEtcObj() {
    if (etc) etc->Destroy();
    etc = nullptr;
}

void BubbleHandler::InitAnimatorObj() {
    DestroyNodeOf(animator);
}

// Picks the look from the record's type, so the record has to be bound first. A type without a
// case gets its type picture, which asserts if there is none.
void BubbleHandler::BuildLook() {
    using enum BubbleType;
    prevAngle = kNoAngle;
    switch (Type()) {
        case Normal: SetNormal(); break;
        case Fusion: SetFusion(); break;
        case GhostEnable:
        case GhostDisable: SetGhost(); break;
        case Morph: SetMorph(); break;
        case Plus: SetPlus(); break;
        case Minus: SetMinus(); break;
        case Paint: SetPaint(); break;
        case Bomb: SetBomb(); break;
        case Rocket: SetRocket(); break;
        case Lightning: SetLightning(); break;
        case Rainbow: SetRainbow(); break;
        case Wood: SetWood(); break;
        case Beachball: SetBeachball(); break;
        case Pinata: SetPinata(); break;
        case Cloud: SetCloud(); break;
        case Honey: SetHoney(); break;
        case Spike: SetSpike(); break;
        case SpikeEnable:
        case SpikeDisable: SetSleepySpike(); break;
        case WaterBomb: SetWaterBomb(); break;
        case Spinner: SetSpinner(); break;
        case Rope: SetRope(); break;
        case Wing: SetWing(); break;
        case Bee: SetCreateBee(); break;
        case Ladybird: SetCreateLadybird(); break;
        case RubberDuck: SetRubberDuck(); break;
        case Lego: SetLego(); break;
        case FrogOpen:
        case FrogClose: SetFrog(); break;
        default: ShowTypePicture(); break;
    }
    // Has to follow the switch, because ShowTypePicture writes the sprite's depth too and would
    // overwrite this one.
    if (BubbleTypes::IsAnyOf(Type(), Leaves, PlusTurn, MinusTurn, FrogOpen, FrogClose, Wing)) SetArrangePosition();
}

void BubbleHandler::ShowTypePicture(float z) {
    Show(*sprite, BubblePictures::OfType(Type()));
    sprite->Owner().SetLocalZ(z);
}

// The colour lies behind the shell, so it is seen only where the shell's picture lets it through.
void BubbleHandler::ShowShell() {
    ShowTypePicture();
    Show(*bubbleIn, BubblePictures::Colored(bubbleInfo->c));
}

// Relies on the depths that ResetSprite gave the three layers; it sets pictures only.
void BubbleHandler::ShowTwoColors(int first, int second) {
    Show(*sprite, BubblePictures::Colored(first));
    Show(*firstHalf, BubblePictures::FirstHalf(first));
    Show(*sprite2, BubblePictures::SecondHalf(second));
}

// The child comes from a pool, so its transform is set afresh. The rotation is a world one, which
// keeps the child upright even on a turned bubble, while scale and position are relative to the
// bubble.
Node& BubbleHandler::AddDecoration(const std::string& templateName, float z) {
    Node& child = *TWPool::GetItem(templateName, &Owner());
    child.SetRotation(0);
    child.SetLocalScale(Vec3(1));
    child.SetLocalPosition({0, 0, z});
    return child;
}

// There is room for one such child. Assigning does not destroy the former one, so InitEtcObj has
// to run before a second is added.
void BubbleHandler::AddPlainChild(const std::string& templateName) {
    etc = AddDecoration(templateName, kPlainChildZ);
}

// The animator is the handle to the child: PlayAnimator, the fades and InitAnimatorObj reach the
// node through it.
void BubbleHandler::AddAnimatedChild(const std::string& templateName, std::string_view startState, float z) {
    animator = AddDecoration(templateName, z).Get<Animator>();
    animator->Play(startState);
}

void BubbleHandler::SetNormal() {
    const int code = bubbleInfo->c;
    if (ColorCode::IsPair(code)) {
        ShowTwoColors(ColorCode::First(code), ColorCode::Second(code));
    } else {
        Show(*sprite, BubblePictures::Colored(code));
    }
}

// Only the editor shows this type: on a board it has become a Normal bubble of two colours.
void BubbleHandler::SetFusion() {
    constexpr Color kGrey{0.55f, 0.55f, 0.55f, 1};
    // With a real colour code it asserts and shows nothing. Otherwise red and orange serve as
    // samples, greyed so that they do not pass for a playable pair.
    if (bubbleInfo->c != ColorCode::kAny) {
        Debugger::Assert(false, fmt::format("SetFusion color is error- {}", bubbleInfo->c));
        return;
    }
    ShowTwoColors(static_cast<int>(BubbleColor::Red), static_cast<int>(BubbleColor::Orange));
    for (Sprite* part : {sprite, firstHalf, sprite2}) part->SetTint(kGrey);
}

void BubbleHandler::SetGhost() {
    Show(*sprite, BubblePictures::Ghost(bubbleInfo->c));
    sprite->SetAlpha(Type() == BubbleType::GhostEnable ? 1 : kFadedAlpha);
}

void BubbleHandler::SetBomb() {
    AddPlainChild("ReadyBomb");
}

void BubbleHandler::SetRocket() {
    AddAnimatedChild("Rocket", "idle");
}

void BubbleHandler::SetLightning() {
    ShowTypePicture();
    AddPlainChild("ReadyShock");
}

void BubbleHandler::SetRainbow() {
    ShowTypePicture(kOverlayZ);
    AddPlainChild("ReadyRainbow");
}

// For wood and pinatas `c` is no colour but the hits left, which picks the picture.
void BubbleHandler::SetWood() {
    Show(*sprite, BubblePictures::Wood(bubbleInfo->c));
}

void BubbleHandler::SetPinata() {
    Show(*sprite, BubblePictures::Pinata(bubbleInfo->c));
}

void BubbleHandler::SetCloud() {
    ShowTypePicture(kOverlayZ);
    // A cloud that is inactive when its look is built gets the picture without the wobble. The
    // routine runs under an id of its own, so finishing the landing bounce does not end it.
    isWobbling = Owner().IsActive();
    if (isWobbling) Start(CloudWobbleId(), CoCloudAnimation());
}

void BubbleHandler::SetSpike() {
    AddPlainChild("PinkSpike");
}

void BubbleHandler::SetSleepySpike() {
    AddAnimatedChild("SleepySpike", Type() == BubbleType::SpikeEnable ? "awakeIdle" : "sleepIdle");
}

void BubbleHandler::SetWaterBomb() {
    ShowTypePicture();
    AddPlainChild("WaterBombIdle");
}

void BubbleHandler::SetSpinner() {
    isCenterBubble = true;
    AddAnimatedChild("LoverDuck", "idle", 0);
}

void BubbleHandler::SetRope() {
    ShowTypePicture(kOverlayZ);
}

void BubbleHandler::SetWing() {
    AddAnimatedChild("WingBubble", "idle");
}

void BubbleHandler::SetCreateBee() {
    AddAnimatedChild("Bee", "idle");
}

void BubbleHandler::SetCreateLadybird() {
    AddAnimatedChild("Ladybug", "idle");
}

void BubbleHandler::SetRubberDuck() {
    AddPlainChild("BabyLoverDuck");
    // A duck of any colour borrows the yellow picture, and the lower alpha tells it from a real
    // yellow one.
    const float alpha = bubbleInfo->c == ColorCode::kAny ? kFadedAlpha : 1;
    etc->Get<BabyLoverDuckHandler>().SetSprite(BubblePictures::Duck(bubbleInfo->c), Color::White().WithAlpha(alpha));
}

void BubbleHandler::SetLego() {
    ShowTypePicture();
    // `isSpinner` must be set before the look is built, or a brick on a spinner level stays
    // upright.
    if (isSpinner) {
        SetLegoRotate();
    } else {
        Owner().SetRotation(0);
    }
}

void BubbleHandler::SetLegoRotate() {
    const auto root = Root::Data();
    // Without a loaded level the number is -1, which matches no row, so the brick gets 0 degrees.
    // In level 39 the brick at (12, 11) turns by 60, while one at (12, 10) stays at 0.
    const int levelNumber = root && root->currentLevel ? root->currentLevel->levelNumber : -1;
    float degrees = 0;
    for (const TiltedBrick& brick : kTiltedBricks) {
        if (brick.levelNumber == levelNumber && brick.cell == Cell()) degrees = brick.degrees;
    }
    Owner().SetRotation(degrees);
}

void BubbleHandler::SetFrog() {
    AddAnimatedChild("Frog", Type() == BubbleType::FrogOpen ? "idleOpen" : "idleClose");
}

// Neighbours differ in the parity of their column or row, so pictures that overlap never share a depth.
void BubbleHandler::SetArrangePosition() {
    // Indexed by the parity of column, then row: cell (5, 10) gets -0.02, (6, 10) gets -0.03 and
    // (5, 11) gets 0. The steps stay above kOverlayZ, so overlays still lie in front.
    constexpr float kDepths[2][2] = {{-0.03f, -0.01f}, {-0.02f, 0}};
    sprite->Owner().SetLocalPosition({0, 0, kDepths[Cell().x & 1][Cell().y & 1]});
}

void BubbleHandler::SetCopyShine() {
    if (copyShine) return;
    copyShine = AddDecoration("CopyShine", 0).Get<CopyShineHandler>();
    // Set in world space after the child is attached, replacing the local depth of 0, so that the
    // shine is lifted towards the camera however the bubble is turned.
    copyShine->Owner().SetPosition(Lifted(kShineLift));
}

// Other types return before the flag is touched. Lightning and rainbow keep their sprite and lose
// only the child.
void BubbleHandler::SetReadyEffect(bool isActive) {
    using enum BubbleType;
    if (!BubbleTypes::IsAnyOf(Type(), Bomb, Rocket, Lightning, Rainbow)) return;

    isReadyEffectOn = isActive;
    if (etc) etc->SetActive(isActive);
    if (animator) animator->Owner().SetActive(isActive);
    // The child of these two is their whole picture.
    if (Type() == Bomb || Type() == Rocket) {
        sprite->SetPicture(BubblePictures::OfType(Type()));
        sprite->Owner().SetActive(!isActive);
    }
}

void BubbleHandler::PlayAnimator(std::string_view animatorName) {
    if (animator) animator->Play(animatorName);
}

// After this the fades, HideLook and InitAnimatorObj no longer reach the child, so the caller has
// to see to its end.
Animator* BubbleHandler::GetAnimator() {
    return std::exchange(animator, nullptr);
}

void BubbleHandler::AddTail() {
    tailParticle = AddDecoration("Tail", kTailZ).Get<TailParticleHandler>();
    // A tail may start before a record is bound, and Type() reads the record, hence the first
    // test. Types without a colour keep the template's tint.
    if (bubbleInfo && BubbleTypes::IsColor(Type())) tailParticle->tr->SetTint(EffectKit::TintOf(bubbleInfo->c));
}

// Reuses a tail that is already there but wipes its trace, whereas StartShooterComboTail leaves an
// existing tail entirely as it is.
void BubbleHandler::StartTail() {
    if (!HasTail()) AddTail();
    tailParticle->Clear();
}

void BubbleHandler::StartShooterComboTail() {
    constexpr float kGrownScale = 2;
    constexpr float kGrowTime = 0.5f;
    if (HasTail()) return;
    AddTail();
    tailParticle->Owner().Tween().Scale(Vec3(kGrownScale), kGrowTime);
}

void BubbleHandler::StopTail() {
    DestroyNodeOf(tailParticle);
}

// Tweens are finished on the sprite and on its node, since tints run on the one and movements on
// the other. Nothing is destroyed, so the references stay valid.
void BubbleHandler::HideLook() {
    for (Sprite* part : Sprites()) {
        Tweens::Complete(*part);
        Tweens::Complete(part->Owner());
        part->Owner().SetActive(false);
    }
    if (etc) etc->SetActive(false);
    if (animator) animator->Owner().SetActive(false);
}

void BubbleHandler::FadeLook(float duration) {
    for (Sprite* part : Sprites()) {
        // Layers that the look does not use are skipped. The others end transparent but still
        // active, until ResetSprite restores them.
        if (part->Owner().IsActiveSelf()) FadeOut(*part, duration);
    }
    if (etc) etc->Tween().Opacity(0, duration);
    if (animator) animator->Owner().Tween().Opacity(0, duration);
}

void BubbleHandler::FadeOut(Sprite& target, float duration) {
    target.Tween().Tint(Color::White().WithAlpha(0), duration);
}
