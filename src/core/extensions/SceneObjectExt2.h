#pragma once

#include <functional>
#include <string>

#include "core/extensions/ObjectExt.h"
#include "engine/Vocabulary.h"

namespace TWCommon {

// One-call animations of a node. Each gives the tween that it started, or an empty one. Most first complete whatever
// was still animating the same thing; the blinks kill it instead. Durations are seconds and angles degrees.
class SceneObjectExt2 {
public:
    using Callback = std::function<void()>;

    // Turns evenly to the absolute angle of `count` whole turns. A negative duration repeats it for ever.
    static Tween Round(Node& go, int count, float dur, bool clockwise);
    // The same by an angle about x or y, whose sign gives the direction.
    static Tween RoundX(Node& go, float angle, float dur, bool clockwise);
    static Tween RoundY(Node& go, float angle, float dur, bool clockwise);
    static Tween Rotate(Node& go, float eulerZ, float dur);
    static Tween RotateY(Node& go, float eulerY, float dur);
    // Springs back to the present pose from an angle or an offset.
    static Tween ShakeRot(Node& go, float dur, float angle);
    static Tween Shake(Node& go, float dur, Vec2 offset);
    // Swells, turns once and shrinks back.
    static Tween PopRotate(Node& go);

    // From transparent, switching the node and its renderer on.
    static Tween FadeIn(Node& go, float duration, float targetAlpha = 1, Callback onComplete = {});
    // At the end the node is switched off, or else only its renderer.
    static Tween FadeOut(Node& go, float duration, bool deActivate = true, Callback onComplete = {});
    static Tween ChangeColor(Node& go, float duration, Color targetColor, Callback onComplete = {});
    static Tween FadeInRecursively(Node& go, float duration, float targetAlpha = 1, Callback onComplete = {});
    static Tween FadeOutRecursively(Node& go, float duration, bool deActivate = true, Callback onComplete = {});

    static Tween Popup(Node& go, float dur);
    static Tween Popout(Node& go, float dur, bool autoDestruct);
    static Tween PopupFadeIn(Node& go, float dur);
    static Tween PopupFadeOut(Node& go, float dur, bool autoDestruct);
    static Tween Bounce(Node& go, float offsetY, int count, float period, const std::string& tweenId = {});

    // By an offset, or to a place for those named Abs. Only the first two move in world space.
    static Tween Slide(Node& go, Vec3 offset, float dur, Ease ease, float easeParam = 0);
    static Tween Slide2(Node& go, Vec2 offset, float dur, Ease ease, float easeParam = 0);
    static Tween SlideLocal(Node& go, Vec3 offset, float dur, Ease ease, float easeParam = 0);
    static Tween SlideLocal2(Node& go, Vec2 offset, float dur, Ease ease, float easeParam = 0);
    static Tween SlideLocalAbs(Node& go, Vec3 offset, float dur, Ease ease, float easeParam = 0);
    static Tween SlideXAbs(Node& go, float xPos, float dur, Ease ease, float easeParam = 0);
    static Tween SlideYAbs(Node& go, float yPos, float dur, Ease ease, float easeParam = 0);
    static Tween SlideX(Node& go, float xPos, float dur, Ease ease, float easeParam = 0);
    static Tween SlideY(Node& go, float yPos, float dur, Ease ease, float easeParam = 0);
    static Tween SlideXYElastic(Node& go, float xPos, float yPos, float dur, float amplitude, float period);

    // For ever, `freq` times a second. Any other than a positive frequency only stops a running blink.
    static Tween Blink(Node& go, float freq);
    static Tween Blink2(Node& go, int count, float period, float alphaMax);
    // Leaves the colour opaque white. False when the node has no colour.
    static bool StopBlink(Node& go);

    // Stands the node's lower edge that many pixels above the bottom of the main camera's view.
    static void PositionFromBottom(Node& go, float pixelOffset);

    // The node's sprite, else its label, else any other renderer; null when it draws nothing.
    static Renderer* FindColoredObject(Node& go);
    // The first step of a fade-in and the last of a fade-out. They do nothing to a node that is gone.
    static void Activate(Node* go);
    static void Deactivate(Node* go, bool deActivate, const Callback& onComplete);

    template <class T, class Target>
    static std::optional<T> GetPropValue(const Target& target, std::string_view name) {
        return Tarnwell::ObjectExt::GetMemberValue<T>(target, name);
    }
    template <class T, class Target>
    static void SetPropValue(Target& target, std::string_view name, const T& val) {
        Tarnwell::ObjectExt::SetMemberValue(target, name, val);
    }
};

}  // namespace TWCommon

using TWCommon::SceneObjectExt2;
