/*
 * Builds the tweens that spin, shake, pop, bounce and slide a node, and places a node above the
 * lower screen edge. Each animation first completes tweens already registered, so the new motion
 * is measured from a settled pose, and then returns its tween for the caller to set up further.
 * The relative slides are the absolute ones with By() added, and From() turns a motion round so
 * that it ends at the present pose. Handlers given to a tween hold the node by reference, so the
 * node must outlive the tween.
 */
#include "core/extensions/SceneObjectExt2.h"

namespace TWCommon {
namespace {

constexpr float kFullTurn = 360;
constexpr float kShakeAmplitude = 0.1f;
constexpr float kShakePeriod = 0.15f;
constexpr float kBounceOvershoot = 10;
// The size from which a fading popup shrinks in, and to which it grows out.
constexpr Vec3 kLoomingScale{2};

// The node's tweens, once those that were running have been completed.
engine::NodeTweens Afresh(Node& go) {
    Tweens::Complete(go);
    return go.Tween();
}

Tween Spin(Node& go, Vec3 degrees, float dur) {
    // The sign of the duration is a flag: 2 plays one turn of length 2, while -2 plays a turn of
    // the same length forever. The easing is linear because any other curve would make the speed
    // jump where one loop meets the next.
    return Afresh(go).Euler(degrees, std::abs(dur)).FullTurns().Ease(Ease::Linear).Loops(dur < 0 ? Tween::kForever : 1);
}

}  // namespace

Tween SceneObjectExt2::Round(Node& go, int count, float dur, bool clockwise) {
    // The z angle is negative for a clockwise turn, so a count of 2 gives -720 clockwise and 720
    // the other way. A negative count reverses both.
    return Spin(go, {0, 0, (clockwise ? -kFullTurn : kFullTurn) * static_cast<float>(count)}, dur);
}

Tween SceneObjectExt2::RoundX(Node& go, float angle, float dur, bool /*clockwise*/) {
    return Spin(go, {angle, 0, 0}, dur).By();
}

Tween SceneObjectExt2::RoundY(Node& go, float angle, float dur, bool /*clockwise*/) {
    return Spin(go, {0, angle, 0}, dur).By();
}

Tween SceneObjectExt2::Rotate(Node& go, float eulerZ, float dur) {
    return Afresh(go).Euler({0, 0, eulerZ}, dur).By();
}

Tween SceneObjectExt2::RotateY(Node& go, float eulerY, float dur) {
    return Afresh(go).Euler({0, eulerY, 0}, dur).By();
}

Tween SceneObjectExt2::ShakeRot(Node& go, float dur, float angle) {
    // With From() the angle is where the swing starts, and the spring settles at the rotation the
    // node has now.
    return Afresh(go).Euler({0, 0, angle}, dur).From().Ease(Ease::OutElastic, kShakeAmplitude, kShakePeriod);
}

Tween SceneObjectExt2::Shake(Node& go, float dur, Vec2 offset) {
    // By() makes the offset relative and From() makes it the start: a node at x 10 with an offset
    // of 5 jumps to 15 and springs back to 10.
    return Afresh(go).LocalPosition({offset, 0}, dur).By().From().Ease(Ease::OutElastic, kShakeAmplitude, kShakePeriod);
}

Tween SceneObjectExt2::PopRotate(Node& go) {
    constexpr float kSwell = 1.2f;
    constexpr float kSwellTime = 0.2f;
    constexpr float kTurnTime = 1;
    constexpr float kShrinkAt = 1.3f;

    // The sequence below is filed under the node's name, so a second call has to end the first one
    // by that name before the scale is read. Otherwise a half-swollen scale would be taken for the
    // resting one, and the node would grow with each call. Nodes with the same name share this id.
    Tweens::Complete(go.Name());
    // Round() completes the node's tweens, so it has to come before the others exist.
    const Tween turn = Round(go, 1, kTurnTime, true);
    const Vec3 scale = go.LocalScale();
    // The swell runs from 0 to 0.2 and the turn from 0.2 to 1.2, as each is appended to the one
    // before. The shrink is inserted at the fixed time 1.3, after a short rest, and ends at 1.5.
    // Changing the first two times does not move kShrinkAt.
    return Sequence(go)
        .Append(go.Tween().Scale(scale * kSwell, kSwellTime))
        .Append(turn)
        .Insert(kShrinkAt, go.Tween().Scale(scale, kSwellTime))
        .Id(go.Name());
}

Tween SceneObjectExt2::Popup(Node& go, float dur) {
    // The growth begins at whatever scale the node has when the tween starts, so a caller that
    // wants it to grow from nothing sets the scale to 0 first.
    return Afresh(go).Scale(Vec3(1), dur).Ease(Ease::OutBack).OnStart([&go] { Activate(&go); });
}

Tween SceneObjectExt2::Popout(Node& go, float dur, bool autoDestruct) {
    return Afresh(go).Scale(Vec3(0), dur).Ease(Ease::InQuad).OnComplete([&go, autoDestruct] {
        Deactivate(&go, autoDestruct, {});
    });
}

Tween SceneObjectExt2::PopupFadeIn(Node& go, float dur) {
    FadeIn(go, dur, 1);
    return Afresh(go).Scale(kLoomingScale, dur).From();
}

Tween SceneObjectExt2::PopupFadeOut(Node& go, float dur, bool autoDestruct) {
    // Only the fade is told about autoDestruct; the scale tween has no completion step of its own.
    FadeOut(go, dur, autoDestruct);
    return Afresh(go).Scale(kLoomingScale, dur);
}

Tween SceneObjectExt2::Bounce(Node& go, float offsetY, int count, float period, const std::string& tweenId) {
    Tweens::Complete(go);
    // Read after the completion above, because a position taken in mid-bounce would become the new
    // resting place. With a rest of y 5 and an offset of 30, the path goes to 35 and back to 5.
    const Vec3 rest = go.Position();
    const Tween bounce = go.Tween().Path({rest + Vec3(0, offsetY, 0), rest}, period);
    if (!tweenId.empty()) bounce.Id(tweenId);
    return bounce.Ease(Ease::OutBounce, kBounceOvershoot).Loops(count);
}

Tween SceneObjectExt2::Slide(Node& go, Vec3 offset, float dur, Ease ease, float easeParam) {
    return Afresh(go).Position(offset, dur).By().Ease(ease, easeParam);
}

Tween SceneObjectExt2::Slide2(Node& go, Vec2 offset, float dur, Ease ease, float easeParam) {
    return Slide(go, {offset, 0}, dur, ease, easeParam);
}

Tween SceneObjectExt2::SlideLocal(Node& go, Vec3 offset, float dur, Ease ease, float easeParam) {
    // By() changes the goal of the tween just built into an offset: from x 10, an offset of 5 ends
    // at 15, where SlideLocalAbs() alone would end at 5.
    return SlideLocalAbs(go, offset, dur, ease, easeParam).By();
}

Tween SceneObjectExt2::SlideLocal2(Node& go, Vec2 offset, float dur, Ease ease, float easeParam) {
    return SlideLocal(go, {offset, 0}, dur, ease, easeParam);
}

Tween SceneObjectExt2::SlideLocalAbs(Node& go, Vec3 offset, float dur, Ease ease, float easeParam) {
    return Afresh(go).LocalPosition(offset, dur).Ease(ease, easeParam);
}

Tween SceneObjectExt2::SlideXAbs(Node& go, float xPos, float dur, Ease ease, float easeParam) {
    // Only x is given a goal here. A whole vector with zeros, as SlideX() uses, works for a
    // relative move but would pull y and z to 0 in an absolute one.
    return Afresh(go).LocalX(xPos, dur).Ease(ease, easeParam);
}

Tween SceneObjectExt2::SlideYAbs(Node& go, float yPos, float dur, Ease ease, float easeParam) {
    return Afresh(go).LocalY(yPos, dur).Ease(ease, easeParam);
}

Tween SceneObjectExt2::SlideX(Node& go, float xPos, float dur, Ease ease, float easeParam) {
    return SlideLocal(go, {xPos, 0, 0}, dur, ease, easeParam);
}

Tween SceneObjectExt2::SlideY(Node& go, float yPos, float dur, Ease ease, float easeParam) {
    return SlideLocal(go, {0, yPos, 0}, dur, ease, easeParam);
}

Tween SceneObjectExt2::SlideXYElastic(Node& go, float xPos, float yPos, float dur, float amplitude, float period) {
    return Afresh(go).LocalPosition({xPos, yPos, 0}, dur).By().Ease(Ease::OutElastic, amplitude, period);
}

void SceneObjectExt2::PositionFromBottom(Node& go, float pixelOffset) {
    const Ref<Camera> camera = Camera::Main();
    const float viewHeight = camera->ViewSize().y;
    Renderer* renderer = go.Find<Renderer>();
    const float halfHeight = renderer ? renderer->Bounds().Height() / 2 : 0;
    // Takes local y 0 to be the middle of the view. Pixels become view units by the ratio of the
    // two heights: with a view 10 high, a screen of 1000 pixels, a half height of 1 and an offset
    // of 50, y is -5 + 1 + 0.5 = -3.5. Without a renderer the node's own origin is placed instead
    // of its lower edge.
    go.SetLocalY(-viewHeight / 2 + halfHeight + pixelOffset * viewHeight / Screen::Size().y);
}

}  // namespace TWCommon
