/*
 * Works out what a camera shows and converts points between screen and world. The screen area sets
 * the aspect, the aspect sets the view size, and the node's position places that view in the
 * world. Both conversions pass through the fraction of the way across the area or view. Nothing is
 * cached, so a changed viewport or node counts at once.
 */
#include "engine/draw/Camera.h"

#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/world/WorldState.h"

namespace engine {

Camera* Camera::Main() {
    const auto& cameras = World::Get().State().cameras;
    const auto main = std::ranges::find_if(cameras, &Camera::isMain);
    return main != cameras.end() ? *main : nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = World::Get().State().cameras;
    // Sorts a copy, leaving the world's list as it is; the id settles equal depths.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->Id()); });
    return cameras;
}

Camera::Fit Camera::CurrentFit() const {
    // The screen that the view is designed for must count as fitting its height, whatever the rounding.
    constexpr float kTolerance = 1e-6f;
    // The default view has an aspect of about 0.563. At 0.5 the width fits and the view grows to
    // about 22.5 high; at 0.75 the height fits and it is 15 wide.
    return Aspect() < leastView.x / leastView.y - kTolerance ? Fit::Width : Fit::Height;
}

float Camera::Aspect() const {
    const Vec2 size = ScreenArea().Size();
    // An area without height would divide by zero.
    return size.y > 0 ? size.x / size.y : Screen::Aspect();
}

Vec2 Camera::ViewSize() const {
    if (CurrentFit() == Fit::Width) return {leastView.x, leastView.x / Aspect()};
    return {leastView.y * Aspect(), leastView.y};
}

Rect Camera::ScreenArea() const {
    return viewport.value_or(Rect{{0, 0}, Screen::Size()});
}

Rect Camera::Extents() const {
    return origin == Origin::Center ? Rect::Around({0, 0}, ViewSize()) : Rect{{0, 0}, ViewSize()};
}

Rect Camera::WorldView() const {
    const Vec2 position = Owner().Position();
    return {Extents().min + position, Extents().max + position};
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    const Rect area = ScreenArea();
    return WorldView().At((screenPoint - area.min) / area.Size());
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    const Rect area = ScreenArea();
    return area.At((worldPoint - WorldView().min) / ViewSize());
}

Image Camera::Capture(int width, int height) {
    return Display::Any().Capture(width, height, this);
}

void Camera::OnEnable() {
    World::Get().State().cameras.push_back(this);
}
void Camera::OnDisable() {
    std::erase(World::Get().State().cameras, this);
}

}  // namespace engine
