// Recolours a node's graphics at once while a simple button is held.
#pragma once

#include <array>

#include "ui/mesh/PlaneMeshObject.h"
#include "ui/mesh/PlaneRoundSpotObject.h"
#include "ui/touch/Kit2dButton.h"

class ColorButton : public Component {
public:
    // Red, green, blue, cyan, magenta and yellow.
    static constexpr std::array<Color, 6> colors{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 0.92f, 0.016f}}};

    Ref<Kit2dButton> button;
    Ref<Node> targetObject;
    // Goes back to the colour that it started with, not to `upColor`.
    bool upColorOriginal = false;
    Color downColor;
    Color upColor;
    // Each press draws its colour from `colors`.
    bool randomColor = false;

    void SetOriginalColor();
    void ChangeColor(Color color);
    void OnMsgButtonDown();
    void OnMsgButtonUp() { ChangeColor(upColorOriginal ? originalColor : upColor); }

protected:
    void OnWake() override;
    void OnStart() override { SetOriginalColor(); }

private:
    void DrawDownColor();

    Color originalColor;
    Ref<Sprite> sprite;
    Ref<Label> textMesh;
    Ref<PlaneRoundSpotObject> planeRound;
    Ref<PlaneMeshObject> planeMesh;
};
