// The root of an interface drawn over all cameras. Its node covers the screen, and is scaled so that the world position
// of anything in it is a screen point. Canvas units are the pixels of a 640x1136 screen: a canvas is at least that big.
#pragma once

#include <functional>

#include "engine/base/Event.h"
#include "engine/canvas/CanvasRect.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr Vec2 kLeastSize{640, 1136};
    static constexpr float kUnitsPerWorldUnit = 56.8f;
    // The device's own sheets lie from here up; the game's canvases, and last its fader, below.
    static constexpr int kSystemOrder = 10000;

    // A new root with a canvas on it.
    static Node& Create(std::string name, int order = 0);
    // The live canvases, lowest order first; at equal order, the one shown first.
    static std::vector<Canvas*> All();
    // The screen in canvas units, and the screen pixels in one unit.
    static Vec2 Size();
    static float PixelsPerUnit();

    explicit Canvas(int order = 0) : order(order) {}

    int order;
    // Takes all touches and keys from whatever lies below.
    bool isModal = false;
    // While it says so, the canvas still shows but lets the pointer through to what lies below; a modal canvas takes
    // the pointer regardless. Asked as the pointer is routed, so that it holds from the frame in which it changes.
    std::function<bool()> isResting;
    // The back key, for the topmost modal canvas.
    Event<> onBack;

    // Places every active rectangle in it, when something that places them has changed since the last time: the
    // screen, a rectangle's anchors, offsets or pivot, or which rectangles there are and where they hang.
    void Layout() const;
    // How many times Layout has placed the rectangles.
    int LayoutCount() const { return layoutCount; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Placed {
        const CanvasRect* rect;
        CanvasRect::Placing placing;
    };

    bool IsLaidOut() const;

    // As the last layout found them. The count of changes guards the pointers: a rectangle that goes changes it.
    mutable std::vector<Placed> placed;
    mutable std::uint64_t placedChanges = 0;
    mutable Vec2 placedScreen{0};
    mutable int layoutCount = 0;
};

}  // namespace engine
