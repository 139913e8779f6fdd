// Two arrows that fade in and out again while the player is not aiming, on a node that keeps turning.
#pragma once

#include "engine/Vocabulary.h"

class ChangeShine : public Component {
public:
    Ref<Sprite> arrow1;
    Ref<Sprite> arrow2;

    // A shine begins a second from now.
    void StartAnimation();
    // Fades the arrows out until the next StartAnimation.
    void StopAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void StartShine();
    void StopShine();
    Sequence NewShineSequence();
    void InsertFade(const Sequence& sequence, float at, float alpha) const;
    Routine CoAnimateShine();

    // Since the last shine ended.
    float time = 0;
    // A shine plays, or the shine is switched off.
    bool isAnimation = false;
    Tween turn;
};
