/*
 * Resets the editor's level settings to their defaults, holds the shape's size within the limits
 * of the chosen shape, and lists properties and methods by name in the class table.
 */
#include "editor/panel/EditLevelConditions.h"

#include <algorithm>

// Settings not named here keep their values, the shape and its size among them.
void EditLevelConditions::Init() {
    move = kDefaultMove;
    color = kDefaultColors;
    starCount = std::vector<int>(kStarCount, 0);
    fixedBubble.clear();
    clearType = EditClearType::AllBurst;
}

int EditLevelConditions::GetMinShapeSize(BOARD_SHAPE shape) {
    constexpr int kSmallest = 2;
    return shape > BOARD_SHAPE::CUSTOM && shape < BOARD_SHAPE::MAX_COUNT ? kSmallest : 0;
}

int EditLevelConditions::GetMaxShapeSize(BOARD_SHAPE shape) {
    // Each shape between CUSTOM and MAX_COUNT needs a case here: its minimum is 2, and std::clamp
    // is undefined when the maximum is smaller. DIAMOND reaches 2 * size rows from row 6, so size
    // 3 ends at row 0 and 4 would leave the board.
    switch (shape) {
        case BOARD_SHAPE::HEXAGON:
        case BOARD_SHAPE::CIRCLE:
        case BOARD_SHAPE::RECTANGLE: return 4;
        case BOARD_SHAPE::TRIANGLE:
        case BOARD_SHAPE::STAR:
        case BOARD_SHAPE::DIAMOND:
        case BOARD_SHAPE::PARALLELOGRAM: return 3;
        default: return 0;
    }
}

void EditLevelConditions::SetShape(BOARD_SHAPE value) {
    shape = value;
    // The limits depend on the shape, so the size is fitted again after the change: HEXAGON at 4
    // turned to STAR becomes 3, and CUSTOM gives 0.
    SetShapeSize(shapeSize);
}

void EditLevelConditions::SetShapeSize(int size) {
    shapeSize = std::clamp(size, GetMinShapeSize(shape), GetMaxShapeSize(shape));
}

void EditLevelConditions::Describe(ClassTable& table) const {
    table.Property("levelNumber", &EditLevelConditions::levelNumber)
        .Property("author", &EditLevelConditions::author)
        .Property("move", &EditLevelConditions::move)
        .Property("rubberDuckCount", &EditLevelConditions::rubberDuckCount)
        .Property("isSpinner", &EditLevelConditions::isSpinner)
        .Property("shapeSize", &EditLevelConditions::shapeSize)
        .Method("New", &EditLevelConditions::New)
        .Method("Add", &EditLevelConditions::Add)
        .Method("SaveLevel", &EditLevelConditions::SaveLevel)
        .Method("DeleteLevel", &EditLevelConditions::DeleteLevel)
        .Method("StarCheck", &EditLevelConditions::StarCheck)
        .Method("MakeBoard", &EditLevelConditions::MakeBoard)
        .Method("MakeLevelInfo", &EditLevelConditions::MakeLevelInfo)
        .Method("Generator", &EditLevelConditions::Generator)
        .Method("RandomGenerator", &EditLevelConditions::RandomGenerator)
        .Method("GetRandomGeneratorLevel", &EditLevelConditions::GetRandomGeneratorLevel);
}
