/*
 * Keeps the enabled canvases in a list in the world's state and lays out the rectangles below each
 * root. A canvas joins the list on enable and leaves it on disable; All hands out a sorted copy
 * without the doomed ones. Layout places the root on each call, then the rest if the snapshot from
 * the last layout no longer matches.
 */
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

// The smaller ratio wins, so that 640x1136 units fit both ways: a 1280x1136 screen gives min(2, 1)
// = 1 pixel per unit and a canvas of 1280x1136 units.
float Canvas::PixelsPerUnit() {
    const Vec2 room = Screen::Size() / kLeastSize;
    return std::min(room.x, room.y);
}

Vec2 Canvas::Size() {
    return Screen::Size() / PixelsPerUnit();
}

void Canvas::Layout() const {
    // The root follows the screen and whatever it hangs from, which no count of changes sees.
    Owner().Get<CanvasRect>().Place();
    if (IsLaidOut()) return;

    placed.clear();
    for (const CanvasRect* rect : Owner().FindAllBelow<CanvasRect>()) {
        rect->Place();
        placed.push_back({rect, rect->CurrentPlacing()});
    }
    placedChanges = World::Get().State().canvasRectChanges;
    placedScreen = Screen::Size();
    ++layoutCount;
}

bool Canvas::IsLaidOut() const {
    // The change count must be compared before the entries below, which follow stored pointers.
    if (layoutCount == 0 || placedChanges != World::Get().State().canvasRectChanges || placedScreen != Screen::Size())
        return false;
    return std::ranges::all_of(placed,
                               [](const Placed& entry) { return entry.rect->CurrentPlacing() == entry.placing; });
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
