/*
 * Sizes the board's cells to a view and picks the button and jetty layout from its aspect ratio.
 */
#include "playscene/rules/FrameFit.h"

#include "board/grid/Coordinate.h"

namespace {

constexpr float kRowHeightPerCell = 0.866f;
constexpr float kHudHeight = 4;
constexpr float kWideAspect = 0.65f;
constexpr float kMediumAspect = 0.6f;

}  // namespace

FrameFit FrameFit::For(Vec2 view) {
    const float boardHeightInCells = Coordinate::height * kRowHeightPerCell;
    float width = view.x / Coordinate::width;
    // The width sets the cell size unless the rows would then outgrow the height left by the HUD:
    // a view 10 high leaves 6 for them.
    if (width * boardHeightInCells > view.y - kHudHeight) width = (view.y - kHudHeight) / boardHeightInCells;
    const Vec2 cell{width, width * kRowHeightPerCell};

    const float aspect = view.x / view.y;
    // The wider limit must be tested first, since 0.75 passes both.
    if (aspect >= kWideAspect) return {.cell = cell, .buttonY = -0.4f, .boosterScale = 0.8f, .jettyY = 1.98f};
    if (aspect >= kMediumAspect) return {.cell = cell, .buttonY = -0.3f, .boosterScale = 1, .jettyY = 2.28f};
    return {.cell = cell, .buttonY = 0, .boosterScale = 1, .jettyY = 2.88f};
}
