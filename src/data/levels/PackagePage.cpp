/*
 * Lays out a page's buttons as a grid centred on the scroller's offset, and gives access to them
 * by index.
 */
#include "data/levels/PackagePage.h"

#include "ui/scroll/Kit2dUIScrollPage.h"

void PackagePage::Reset(const Kit2dUIScrollPage& snapper) {
    constexpr float kButtonDepth = -1;
    packageWidth = snapper.packageWidth;
    packageHeight = snapper.packageHeight;
    // Buttons from earlier calls are kept and reused, so a repeated reset only moves them.
    while (std::ssize(levels) < packageWidth * packageHeight) {
        levels.emplace_back(Node::Build("Level", &Owner(), snapper.levelTemplate));
    }

    // Columns run to the right and rows downwards, around the offset.
    const Vec2 step = (snapper.levelSize + snapper.packageMargin) * Vec2(1, -1);
    // Four columns give a middle of 1.5, so they sit at -1.5, -0.5, 0.5 and 1.5 steps.
    const Vec2 middle = Vec2(packageWidth - 1, packageHeight - 1) / 2.0f;
    for (int row = 0; row < packageHeight; ++row) {
        for (int column = 0; column < packageWidth; ++column) {
            const Vec2 position = snapper.packageOffset + step * (Vec2(column, row) - middle);
            levels[column + row * packageWidth]->SetLocalPosition({position, kButtonDepth});
        }
    }
}

Node* PackagePage::operator[](int index) const {
    return index >= 0 && index < std::ssize(levels) ? levels[index].Get() : nullptr;
}
