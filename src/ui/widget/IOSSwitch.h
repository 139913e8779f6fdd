// An on/off switch whose handle is tapped or dragged across. The background is twice as wide as the handle.
#pragma once

#include <optional>
#include <string>

#include "ui/touch/Kit2dUIItemControl.h"

class IOSSwitch : public Kit2dUIItemControl {
public:
    // The handle shrinks back this many times slower than it stretches.
    static constexpr float SCALE_UP_TWEEN_MULTIPLE = 8;
    static constexpr float ANIMATION_SEC = 0.15f;

    // A switch in the kit's look, switched off. Its parent must not be shown yet.
    static IOSSwitch& Build(Node& parent, std::string name, Vec2 at);

    bool canButtonBeHeldDown = true;
    Ref<Sprite> bgFront;
    Ref<Sprite> bgBack;
    // Sliced, with a touch item and a HitBox of its own.
    Ref<Sprite> handler;
    Color frontBgColor;
    Color bgBackOffColor{0.5f, 0.5f, 0.5f, 1};
    Color bgBackOnColor = Color::Hex(0x4cd764);
    bool showOffScaleTween = true;
    bool useOnOverlay = false;
    float handlerMovingTweenSec = 0.2f;
    float handlerScaleTweenSec = 0.05f;
    float handlerOffsetX = 0.1f;
    Ref<Camera> cam;

    bool IsOn() const { return isOn; }
    // Ignored while the handle slides.
    void SetIsOn(bool value);
    // Puts the handle in place without a visible slide.
    void InitWithOnState(bool enable);
    void Switch();

    bool UseOnReleaseInsteadOfOnUp() const { return useOnReleaseInsteadOfOnUp; }
    void InternalSetUseOnReleaseInsteadOfOnUp(bool state) { useOnReleaseInsteadOfOnUp = state; }

protected:
    void Describe(ClassTable& table) const override;
    void OnWake() override { InitData(); }
    void OnEnable() override;
    void OnStart() override { ChooseCamera(); }

private:
    void OnFrame() override;
    void InitData();
    void ChooseCamera();
    void ButtonDown();
    void ButtonUp();
    // The state that the running drag asks for, if any.
    std::optional<bool> GetSwitchState();
    void AnimateBgFrontToDownSize(bool state);
    void AnimateSwitchHandler();
    void RestHandler();
    void FixHandlerColliderBounds();
    Routine ScaleTween(Vec2 tweenTargetScale, float seconds);

    bool useOnReleaseInsteadOfOnUp = true;
    Vec2 handlerSmallSize{0};
    Vec2 handlerWideSize{0};
    Vec3 handlerPos{0};
    // The handle's x for "on", at the end of the slide and at rest; mirrored for "off".
    float handlerWidePosX = 0;
    float handlerSmallPosX = 0;
    std::optional<Vec2> startTouchPos;
    Tween tweener;
    bool isOn = false;
    bool isPressed = false;
};
