// An orthographic view of some layers, centred on its node's position (whose z, rotation and scale do not matter).
// Cameras draw in depth order, lowest first. The view is 20 units high, or 11.2676 wide on a narrower screen. A camera
// may draw into a part of the screen only, its viewport: the view then takes that part's shape, and nothing it sees
// is drawn, or touched, outside it.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/world/Node.h"

namespace engine {

class Camera : public Component {
public:
    enum class Fit { Width, Height };
    enum class Origin { Center, BottomLeft };

    static constexpr Vec2 kDefaultView{640.0f / 1136 * 20, 20};

    // The live camera marked `isMain`, or null.
    static Camera* Main();
    // The live cameras, lowest depth first.
    static std::vector<Camera*> All();

    float depth = 0;
    LayerMask layers = kAllLayers;
    // Fills the screen, or the viewport, before the camera draws.
    std::optional<Color> background;
    bool isMain = false;
    // The view is the smallest one of the screen's shape that holds this much.
    Vec2 leastView = kDefaultView;
    // Where the node's position lies in the view.
    Origin origin = Origin::Center;
    // The pixel size that layouts are designed for; it does not change the view.
    Vec2 nativeResolution{640, 960};
    // In screen points; the whole screen when empty.
    std::optional<Rect> viewport;

    // Which side of `leastView` the screen fits exactly.
    Fit CurrentFit() const;
    Vec2 ViewSize() const;
    // The view relative to the node, and in the world.
    Rect Extents() const;
    Rect WorldView() const;
    bool Sees(const Node& node) const { return (layers & MaskOf(node.Layer())) != 0; }

    // The viewport, or the whole screen, in screen points.
    Rect ScreenArea() const;
    bool Covers(Vec2 screenPoint) const { return ScreenArea().Contains(screenPoint); }
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    // Draws what this camera sees into an image, also while the camera is disabled.
    Image Capture(int width, int height);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Of the screen area; that of the screen while the area is empty.
    float Aspect() const;
};

}  // namespace engine
