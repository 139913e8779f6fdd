#pragma once

#include "engine/Vocabulary.h"

class AnimateRemain;
class BubbleProgress;
class ComboProgress;
class Mission;
class PuzzleCtrl;

// What the play screen gives the controller.
struct PuzzleFrame {
    // At the world's origin. It receives "OnClickBallChange" and "OnClickItemCancel".
    Node& root;
    Camera& camera;
    Node& curtain;
    // The screen puts it at the centre of the board's top row.
    Node& board;
    // The board's edges; each gets a wall that moves with it.
    Node& leftLine;
    Node& rightLine;
    Node& topLine;
    Node& bottomLine;
    Label& scoreText;
    BubbleProgress& scoreProgress;
    ComboProgress& bombComboProgress;
    ComboProgress& rocketComboProgress;
    Mission& mission;
    // How far below the bottom line the swap and cancel boxes, the moves counter and the spare slots may reach; what
    // stands beneath them is the screen's. They keep their own places where those lie higher. The next bubble and the
    // ring round it keep theirs, which need 1.25.
    float controlsDepth = kFullControlsDepth;

    static constexpr float kFullControlsDepth = 1.5f;
};

// What the play screen gets back.
struct PuzzleParts {
    PuzzleCtrl& ctrl;
    Label& remainCount;
    AnimateRemain& aniRemainCount;
    // The spot that swaps the shooter's bubbles.
    Node& boxTutorialPosition;
    HitBox& playTouchArea;
};

// Builds the controller with the board's container and walls, the lotus shooter, the aim guide and the banners that the
// controller shows. The lotus stands on the bottom line: 2.7 to either side, from 1 above it to 1.5 below, or less
// where the frame's controlsDepth is less; its leaf and flower still reach down behind what stands there.
PuzzleParts BuildPuzzle(const PuzzleFrame& frame);

// The pool template "GuideArea".
void RegisterPlayTemplates();
