#include "engine/canvas/Canvas.h"

#include "engine/draw/Screen.h"
#include "engine/world/WorldState.h"

namespace engine {

Node& Canvas::Create(std::string name, int order) {
    Node& root = Node::Create(std::move(name));
    root.Add<Canvas>(order);
    return root;
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases = World::Get().State().canvases;
    std::erase_if(canvases, [](const Canvas* canvas) { return canvas->Owner().IsDoomed(); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
    return canvases;
}

float Canvas::PixelsPerUnit() {
    const Vec2 room = Screen::Size() / kLeastSize;
    return std::min(room.x, room.y);
}

Vec2 Canvas::Size() {
    return Screen::Size() / PixelsPerUnit();
}

void Canvas::Layout() const {
    for (const CanvasRect* rect : Owner().FindAllBelow<CanvasRect>()) rect->Place();
}

void Canvas::OnWake() {
    if (!Owner().Find<CanvasRect>()) Owner().Add<CanvasRect>();
    Owner().Get<CanvasRect>().Place();
}

void Canvas::OnEnable() {
    World::Get().State().canvases.push_back(this);
}
void Canvas::OnDisable() {
    std::erase(World::Get().State().canvases, this);
}

}  // namespace engine
