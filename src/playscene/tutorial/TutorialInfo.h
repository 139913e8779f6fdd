#pragma once

#include <string>
#include <vector>

#include "board/grid/Point.h"

enum class ArrowDirection { Up, Down, RightUp, RightDown, Left, None, LeftUp, LeftDown };

// The fixed table of tutorials, keyed by the level number as shown on screen and a step within that level.
class TutorialInfo {
public:
    // The moments at which a tutorial may be asked for.
    static constexpr int kStepLevelStart = 0;
    static constexpr int kStepDelayed = 1;
    static constexpr int kStepChargedBomb = 2;
    static constexpr int kStepRocketGauge = 3;
    static constexpr int kStepChargedRocket = 4;
    static constexpr int kStepNewItem = 5;
    static constexpr int kStepItemReminder = 6;
    static constexpr int kStepLevelClearBox = 10;

    struct Tutorial {
        int num = 0;
        int step = 0;
        std::string popupType = "small";  // "small" is a message box, "full" a picture card.
        std::string spriteName;
        std::string title;
        std::string message;
        std::string arrowType = "null";  // What the opener points at.
        ArrowDirection arrowDirection = ArrowDirection::None;
        bool isFinger = false;
        std::vector<Point> points;
        bool isMask = false;
        int maskSize = 1;
        bool isShowBg = true;
        float posY = 0;
    };

    // Null when the level has nothing to say at that step.
    static const Tutorial* GetTutorial(int num, int step);

    static const std::vector<Tutorial>& TutorialsA();
    // The variant that introduces bricks one level earlier.
    static const std::vector<Tutorial>& TutorialsB();
};
