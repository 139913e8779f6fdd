/*
 * Holds the fade's state in one colour, which the tween reads and writes through the fader and
 * which is passed on to the cover. A fade therefore starts from the alpha that the last one
 * reached, even when it cuts that one short.
 */
#include "ui/transition/GUISceneFader.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasRect.h"

void GUISceneFader::FadeOut(float sec, float alpha) {
    GUISceneFader& fader = ValidateInstance();
    const Color goal = Color::Black().WithAlpha(alpha);
    // Before the sec test, or a running tween would overwrite a colour set at once.
    Tweens::Kill(fader);
    if (sec <= 0) return fader.SetFadeColor(goal);
    Tween::Colour(
        fader, [&fader] { return fader.fadeColor; }, [&fader](Color color) { fader.SetFadeColor(color); }, goal, sec);
}

void GUISceneFader::Init() {
    constexpr float kOverhang = 10;
    Owner().KeepAcrossStages();
    Node& canvas = engine::Canvas::Create("SceneFader", engine::Canvas::kSystemOrder - 1);
    canvas.KeepAcrossStages();
    auto& image = engine::CanvasRect::AddFilling(canvas, "cover", -kOverhang).Add<engine::CanvasImage>(fadeColor);
    // Touches go through to the game, even under full black.
    image.catchesPointer = false;
    cover = image;
}

void GUISceneFader::SetFadeColor(Color color) {
    fadeColor = color;
    cover->SetTint(color);
    cover->SetEnabled(color.a > 0);
}
