/*
 * Looks up four kinds of graphic on the target once and recolours whichever exist on the button's
 * press and release. The original colour is read in OnStart, after OnWake has found them.
 */
#include "ui/widget/ColorButton.h"

void ColorButton::OnWake() {
    button->ButtonDownEvent.Subscribe(*this, &ColorButton::OnMsgButtonDown);
    button->ButtonUpEvent.Subscribe(*this, &ColorButton::OnMsgButtonUp);
    sprite = targetObject->Find<Sprite>();
    textMesh = targetObject->Find<Label>();
    planeRound = targetObject->Find<PlaneRoundSpotObject>();
    planeMesh = targetObject->Find<PlaneMeshObject>();
    DrawDownColor();
}

// One colour is kept for all graphics, and the last one found wins: with a sprite and a label,
// both go back to the label's colour.
void ColorButton::SetOriginalColor() {
    if (sprite) originalColor = sprite->Tint();
    if (textMesh) originalColor = textMesh->Tint();
    if (planeRound) originalColor = planeRound->color();
    if (planeMesh) originalColor = planeMesh->color();
}

void ColorButton::ChangeColor(Color color) {
    if (sprite) sprite->SetTint(color);
    if (textMesh) textMesh->SetTint(color);
    if (planeRound) planeRound->SetColor(color);
    if (planeMesh) planeMesh->SetColor(color);
}

void ColorButton::OnMsgButtonDown() {
    DrawDownColor();
    ChangeColor(downColor);
}

void ColorButton::DrawDownColor() {
    if (randomColor) downColor = colors[Random::Range(0, static_cast<int>(colors.size()))];
}
