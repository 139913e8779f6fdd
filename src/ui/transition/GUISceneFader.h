// A black cover over the whole game whose alpha is tweened. It is made by its first fade and outlives stages.
#pragma once

#include "core/toolkit/SingletonComponent.h"

class GUISceneFader : public SingletonComponent<GUISceneFader> {
public:
    static void FadeOut(float sec, float alpha);
    static void FadeIn(float sec) { FadeOut(sec, 0); }
    static GUISceneFader& ValidateInstance() { return Instance(); }

protected:
    void Init() override;

private:
    void SetFadeColor(Color color);

    Color fadeColor{0, 0, 0, 0.3f};
    Ref<Sprite> cover;
};
