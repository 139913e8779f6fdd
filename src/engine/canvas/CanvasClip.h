// Confines its node's subtree to the node's canvas rectangle.
#pragma once

#include "engine/canvas/CanvasRect.h"
#include "engine/draw/ClipArea.h"

namespace engine {

class CanvasClip : public ClipArea {
public:
    Rect WorldArea() const override { return Owner().Get<CanvasRect>().ScreenArea(); }
};

}  // namespace engine
