// Stacks the layout rectangles on its node's active children, downwards or to the right from its origin.
#pragma once

#include "ui/scroll/Kit2dUILayout.h"

class Kit2dUILayoutContainer : public Component {
public:
    bool horizontal = false;
    float spacing = 0;
    Event<> OnChangeContent;

    Vec2 InnerSize() const { return innerSize; }
    // Call after adding, removing or reshaping a child.
    void Refresh();

private:
    Vec2 innerSize{0};
};
