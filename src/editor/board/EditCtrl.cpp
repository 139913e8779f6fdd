/*
 * Holds the editor's board as three grids of pooled bubble views. Init sets the cell size before
 * it lays the tiles, which take their place and scale from it, and LevelLoad then fills the grids
 * through Place. On each frame Update turns the pointer into a cell, Targets widens it by the held
 * key, and SetBubble or DeleteBubble changes the layer that the brush's type names. A view's own
 * record carries its cell, so Records can read a level back from the grids, and a move must change
 * the record, the parent row and the slot together.
 */
#include "editor/board/EditCtrl.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/bubble/BubbleHandler.h"
#include "core/pool/TWPool.h"
#include "device/Device.h"
#include "engine/canvas/CanvasInput.h"
#include "ui/scene/Scene.h"

namespace {

constexpr const char* kBubbleTemplate = "Bubble";
constexpr const char* kTileTemplate = "DefaultBoard";
// Behind the bubbles, which lie at 0 and nearer.
constexpr float kTileZ = 0.5f;
constexpr float kRowHeight = 0.866f;
// Of the cell height, between the top of the board's area and row 0.
constexpr float kTopMargin = 0.6f;
constexpr float kScaleStep = 0.1f;
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 1;
// Of the row height. A picture as tall as the cell is wide reaches 0.5 / 0.866 = 0.577 of a row
// from its centre, so a value below that would hide rows whose edge still shows.
constexpr float kRowReach = 0.6f;

// Empties the slot before the view goes back to the pool, so that no grid keeps a view that the
// pool may hand out again.
Ref<BubbleHandler> Take(Ref<BubbleHandler>& slot) {
    return std::exchange(slot, nullptr);
}

}  // namespace

bool EditCtrl::IsCoverType(int t) {
    using enum BubbleType;
    return BubbleTypes::IsAnyOf(TypeFromCode(t), Honey, Rope, FrogOpen, FrogClose, Leaves, Wing);
}

bool EditCtrl::IsCreatorType(int t) {
    return BubbleTypes::IsAnyOf(TypeFromCode(t), BubbleType::Bee, BubbleType::Ladybird);
}

bool EditCtrl::IsValidPoint(int x, int y) {
    // Odd rows are one cell shorter: the last x is width - 1 in row 0 and width - 2 in row 1. The
    // test of y comes first, so y % 2 is 0 or 1 here.
    return x >= 0 && y >= 0 && y < kRows && x <= width - 1 - y % 2;
}

EditCtrl::Layer EditCtrl::LayerOf(int t) {
    if (IsCoverType(t)) return Layer::Cover;
    return IsCreatorType(t) ? Layer::Creator : Layer::Bubble;
}

float EditCtrl::ZOf(Layer layer) {
    // The order of the enum is the order of depth: bubbles at 0, covers at -1 and creators, the
    // nearest, at -2.
    return -static_cast<float>(layer);
}

EditCtrl::Grid& EditCtrl::GridOf(Layer layer) {
    return layer == Layer::Bubble ? grid : layer == Layer::Cover ? gridCover : gridCreator;
}

const EditCtrl::Grid& EditCtrl::GridOf(Layer layer) const {
    return layer == Layer::Bubble ? grid : layer == Layer::Cover ? gridCover : gridCreator;
}

BubbleHandler* EditCtrl::At(Layer layer, Point cell) const {
    return IsValidPoint(cell) ? GridOf(layer)[cell.x][cell.y].Get() : nullptr;
}

Vec2 EditCtrl::GetScreenSize() const {
    return viewCamera->ViewSize();
}

void EditCtrl::Init() {
    SetCellSize();
    EmptyLayers();
    currentBubble = {};
    LayTiles();
}

void EditCtrl::Delete() {
    EmptyLayers();
    for (Ref<Node>& tile : defaultBoards) {
        if (tile) tile->Destroy();
    }
    defaultBoards.clear();
}

// The board fills its area across; row 0 starts just below the area's top.
void EditCtrl::SetCellSize() {
    const Rect area = boardArea ? boardArea() : Rect{{0, 0}, Screen::Size()};
    const Vec2 low = viewCamera->ScreenToWorld(area.min);
    const Vec2 high = viewCamera->ScreenToWorld(area.max);
    Coordinate::sizeX = (high.x - low.x) / width;
    Coordinate::sizeY = Coordinate::sizeX * kRowHeight;
    // Only the first call places the board; a later Init leaves it where the arrow keys moved and
    // scaled it.
    if (isPlaced) return;
    isPlaced = true;
    const Vec3 inParent = board->Parent()->WorldToLocal({(low.x + high.x) / 2, high.y, 0});
    // Row 0's centre lies 0.5 + 0.6 = 1.1 row heights below the area's top.
    board->SetLocalPosition({inParent.x, inParent.y - Coordinate::sizeY * (0.5f + kTopMargin), 0});
    board->SetLocalScale(1);
}

void EditCtrl::EmptyLayers() {
    for (const Layer layer : {Layer::Bubble, Layer::Cover, Layer::Creator}) {
        for (auto& column : GridOf(layer)) {
            for (Ref<BubbleHandler>& slot : column) {
                if (const Ref<BubbleHandler> view = Take(slot)) TWPool::Abandon(view->Owner());
            }
        }
    }
}

// A full set of tiles is only placed again: handing a thousand tiles back and out at each level costs a frame.
void EditCtrl::LayTiles() {
    // Half of the rows are odd and one cell short: a width of 10 would need 1000 - 50 = 950 tiles.
    const auto wanted = static_cast<std::size_t>(width * kRows - kRows / 2);
    if (defaultBoards.size() != wanted || std::ranges::any_of(defaultBoards, [](const Ref<Node>& t) { return !t; })) {
        for (Ref<Node>& tile : defaultBoards) {
            if (tile) TWPool::Abandon(*tile);
        }
        defaultBoards.clear();
        for (std::size_t i = 0; i < wanted; ++i) {
            Node* tile = TWPool::GetItem(kTileTemplate, board.Get());
            if (!tile) return;
            defaultBoards.emplace_back(*tile);
        }
    }
    auto tile = defaultBoards.begin();
    for (int y = 0; y < kRows; ++y) {
        // The iterator has no end test, so these loops must visit exactly the wanted number of
        // cells.
        for (int x = 0; x < width - y % 2; ++x, ++tile) {
            if ((*tile)->Parent() != &Row(y)) (*tile)->SetParent(Row(y), Keep::LocalPose);
            (*tile)->SetLocalPosition(Coordinate::PuzzleToWorld(x, y) + Vec3(0, 0, kTileZ));
            (*tile)->SetLocalScale(Coordinate::sizeX);
        }
    }
}

// Makes all the row nodes at the first call. Cells are placed in a row's space by their position
// on the whole board, so shifting a row node would shift its cells off the grid.
Node& EditCtrl::Row(int y) {
    if (rows.empty()) {
        for (int row = 0; row < kRows; ++row) rows.emplace_back(board->AddChild(fmt::format("row{}", row)));
    }
    return *rows[static_cast<std::size_t>(y)];
}

void EditCtrl::OnFrame() {
    Update();
    ShowRowsInView();
}

// Rows under the panel would only be painted over.
void EditCtrl::ShowRowsInView() {
    const Rect area = boardArea ? boardArea() : Rect{{0, 0}, Screen::Size()};
    const Rect view{viewCamera->ScreenToWorld(area.min), viewCamera->ScreenToWorld(area.max)};
    const float top = board->Position().y;
    const float rowHeight = Coordinate::sizeY * board->WorldScale().y;
    // A bubble reaches a little more than half a row above and below its row's centre.
    const float reach = rowHeight * kRowReach;
    for (int y = 0; y < kRows; ++y) {
        const float centre = top - rowHeight * static_cast<float>(y);
        // With rows 10 apart, a reach of 6, the board at 0 and the view down to -50, row 5 at -50
        // shows and row 6 at -60, beyond -56, does not.
        Row(y).SetActive(centre > view.min.y - reach && centre < view.max.y + reach);
    }
}

void EditCtrl::Place(Layer layer, const Data::Bubble& record) {
    // Files are checked when they are read; a generated level is kept to the board here.
    if (!IsValidPoint(record.x, record.y)) return;
    // A file may list a cell twice; the later record wins, and the earlier view must not stay behind on the board.
    DeleteBubble({record.x, record.y}, layer);
    auto* view = TWPool::GetItem<BubbleHandler>(kBubbleTemplate, &Row(record.y));
    if (!view) return;
    Node& node = view->Owner();
    node.SetLocalPosition(Coordinate::PuzzleToWorld(record.x, record.y) + Vec3(0, 0, ZOf(layer)));
    node.SetLocalScale(Coordinate::sizeX);
    node.SetName(BubbleHandler::kOnBoard);
    view->objname = BubbleHandler::kOnBoard;
    Slot(layer, {record.x, record.y}) = *view;
    view->SetData(record, BubbleState::Stay);
}

// Replaces only the cells that the level lists; views elsewhere stay, so Init must have emptied
// the board first.
void EditCtrl::LevelLoad(const Data::Level& level) {
    for (const Data::Bubble& record : level.bubbles) Place(Layer::Bubble, record);
    for (const Data::Bubble& record : level.covers) Place(Layer::Cover, record);
    for (const Data::Bubble& record : level.creators) Place(Layer::Creator, record);
}

void EditCtrl::EmptyCellEverywhere(Point cell) {
    for (const Layer layer : {Layer::Bubble, Layer::Cover, Layer::Creator}) DeleteBubble(cell, layer);
}

void EditCtrl::SetSpinnerBoard(bool isSpinner) {
    if (isSpinner) {
        EmptyCellEverywhere(kSpinnerCenter);
        Place(Layer::Bubble, {.x = kSpinnerCenter.x, .y = kSpinnerCenter.y, .t = TypeCode(BubbleType::Spinner)});
        return;
    }
    const BubbleHandler* centre = At(Layer::Bubble, kSpinnerCenter);
    // Only a spinner is taken away; another bubble at the centre stays.
    if (centre && centre->Type() == BubbleType::Spinner) DeleteBubble(kSpinnerCenter, Layer::Bubble);
}

std::vector<Data::Bubble> EditCtrl::Records(Layer layer, bool needsBubble) const {
    std::vector<Data::Bubble> records;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < width; ++x) {
            const BubbleHandler* view = GridOf(layer)[x][y].Get();
            // Hands out copies of the records. The slot past the end of an odd row is never
            // filled, so x may run to the full width.
            if (view && (!needsBubble || grid[x][y])) records.push_back(*view->bubbleInfo);
        }
    }
    return records;
}

std::vector<Data::Bubble> EditCtrl::GetBubbles() const {
    return Records(Layer::Bubble, false);
}
std::vector<Data::Bubble> EditCtrl::GetCovers() const {
    return Records(Layer::Cover, true);
}
std::vector<Data::Bubble> EditCtrl::GetCreators() const {
    return Records(Layer::Creator, true);
}

// A popup over the editor is modal, though it lies beside the panel rather than over it, until it has gone from the
// screen.
bool EditCtrl::IsInputBlocked() {
    return device::Device::Get().alerts->IsShowing() || Scene::IsPopupOpen() || Scene::IsPopupClosing();
}

Point EditCtrl::CellAt(Vec2 screenPoint) const {
    const Vec2 world = viewCamera->ScreenToWorld(screenPoint);
    return Coordinate::WorldToPuzzle(board->WorldToLocal({world, 0}));
}

void EditCtrl::Update() {
    if (IsInputBlocked()) {
        prevPoint = kNoPoint;
        // A field of the panel that had the keyboard lets it go, so that the keys reach what lies above.
        const Node* selected = engine::CanvasInput::Selected();
        if (controls && selected && selected->IsWithin(controls->Owner())) engine::CanvasInput::Select(nullptr);
        return;
    }
    bool isTwoLines = false;
    if (Input::IsHeld(MouseButton::Left)) {
        isTwoLines = Input::IsHeld(Key::X);
        isTwoLines ? OnMouseLeftClick(Input::Pointer()) : OnMouseLeftDrag(Input::Pointer());
    } else if (Input::IsHeld(MouseButton::Right)) {
        isTwoLines = Input::IsHeld(Key::X);
        isTwoLines ? OnMouseRightClick(Input::Pointer()) : OnMouseRightDrag(Input::Pointer());
    }
    // The last cell is remembered only while X and a button stay held, so letting go and pressing
    // again on the same cell edits once more.
    if (!isTwoLines) prevPoint = kNoPoint;

    const Vec3 position = board->LocalPosition();
    const Vec3 scale = board->LocalScale();
    if (Input::IsHeld(Key::Down)) {
        board->SetLocalPosition(position + Vec3(0, 1, 0));
    } else if (Input::IsHeld(Key::Up)) {
        board->SetLocalPosition(position - Vec3(0, 1, 0));
    } else if (Input::IsHeld(Key::Left)) {
        if (scale.x > kSmallestScale) board->SetLocalScale(scale - Vec3(kScaleStep, kScaleStep, 0));
    } else if (Input::IsHeld(Key::Right)) {
        if (scale.x < kLargestScale) board->SetLocalScale(scale + Vec3(kScaleStep, kScaleStep, 0));
    }
}

void EditCtrl::OnMouseLeftClick(Vec2 screenPoint) {
    AddTowLinesInGrid(CellAt(screenPoint));
}

void EditCtrl::OnMouseLeftDrag(Vec2 screenPoint) {
    const Point cell = CellAt(screenPoint);
    // Tested before a key widens the cell: with Q held only the row counts, so a pointer beside
    // the board would otherwise fill that row.
    if (!IsValidPoint(cell)) return;
    const Layer layer = LayerOf(currentBubble.t);
    SetBubbles(cell, layer, ZOf(layer));
}

void EditCtrl::OnMouseRightClick(Vec2 screenPoint) {
    DeleateTowLinesInGrid(CellAt(screenPoint));
}

void EditCtrl::OnMouseRightDrag(Vec2 screenPoint) {
    const Point cell = CellAt(screenPoint);
    if (!IsValidPoint(cell)) return;
    DeleteBubbles(cell, LayerOf(currentBubble.t));
}

std::vector<Point> EditCtrl::GetRigthUpPoints(Point cell) {
    // Odd rows lie half a cell to the right, so the neighbours' x depends on the row: (5, 6) gives
    // (5, 5) and (4, 7), while (5, 5) gives (6, 4) and (5, 6).
    const int odd = cell.y % 2;
    return {cell, {cell.x + odd, cell.y - 1}, {cell.x - 1 + odd, cell.y + 1}};
}

std::vector<Point> EditCtrl::GetRigthDownPoints(Point cell) {
    const int odd = cell.y % 2;
    return {cell, {cell.x - 1 + odd, cell.y - 1}, {cell.x + odd, cell.y + 1}};
}

// The first held key in the order Q, W, E, R wins. isWidened tells that a key was held, even when
// the board's edge leaves a single cell.
std::vector<Point> EditCtrl::Targets(Point cell, bool& isWidened) const {
    isWidened = true;
    std::vector<Point> cells;
    if (Input::IsHeld(Key::Q)) {
        for (int x = 0; x < width; ++x) cells.emplace_back(x, cell.y);
    } else if (Input::IsHeld(Key::W)) {
        cells = Coordinate::GetNeighborPoints(cell);
    } else if (Input::IsHeld(Key::E)) {
        cells = GetRigthUpPoints(cell);
    } else if (Input::IsHeld(Key::R)) {
        cells = GetRigthDownPoints(cell);
    } else {
        isWidened = false;
        cells = {cell};
    }
    std::erase_if(cells, [](Point target) { return !IsValidPoint(target); });
    return cells;
}

void EditCtrl::SetBubbles(Point cell, Layer layer, float z) {
    bool isWidened = false;
    for (const Point target : Targets(cell, isWidened)) {
        // A widened stroke only fills gaps. A single cell goes on even when filled, as SetBubble
        // may combine the colours there.
        if (!isWidened || !Slot(layer, target)) SetBubble(target, layer, z);
    }
}

void EditCtrl::SetBubble(Point cell, Layer layer, float /*z*/) {
    if (!IsValidPoint(cell)) return;
    const Data::Bubble record{.x = cell.x, .y = cell.y, .c = currentBubble.c, .t = currentBubble.t};
    BubbleHandler* view = Slot(layer, cell).Get();
    if (!view) return Place(layer, record);

    const int normal = TypeCode(BubbleType::Normal);
    // A filled cell changes only when a normal brush meets a normal bubble; for any other pair it
    // must be erased first.
    if (record.t != normal || view->bubbleInfo->t != normal) return;
    const int existing = view->bubbleInfo->c;
    // A held button repeats this on every frame. The bubble's own colour changes nothing, and a
    // colour code above 9, such as 12, takes no further colour.
    if (record.c == ColorCode::kAny || existing > 9 || existing == record.c) return;
    view->SetData({.x = cell.x, .y = cell.y, .c = ColorCode::Combine(existing, record.c), .t = normal},
                  BubbleState::Stay);
}

void EditCtrl::DeleteBubbles(Point cell, Layer layer) {
    bool isWidened = false;
    for (const Point target : Targets(cell, isWidened)) DeleteBubble(target, layer);
}

void EditCtrl::DeleteBubble(Point cell, Layer layer) {
    if (!IsValidPoint(cell)) return;
    if (const Ref<BubbleHandler> view = Take(Slot(layer, cell))) TWPool::Abandon(view->Owner());
}

// Both cells must be on the board and the target empty: the last line overwrites its slot, and a
// view there would not go back to the pool. An empty source does nothing.
void EditCtrl::Move(Layer layer, Point from, Point to) {
    Ref<BubbleHandler> view = Take(Slot(layer, from));
    if (!view) return;
    view->bubbleInfo->x = to.x;
    view->bubbleInfo->y = to.y;
    // The view must hang from its new row, or it would be shown and hidden with the old one.
    view->Owner().SetParent(Row(to.y), Keep::LocalPose);
    view->Owner().SetLocalPosition(Coordinate::PuzzleToWorld(to) + Vec3(0, 0, ZOf(layer)));
    Slot(layer, to) = view;
}

// The rows move as they are, records and all; the brush and the held keys play no part.
void EditCtrl::AddTowLinesInGrid(Point cell) {
    if (cell == prevPoint) return;
    // Noted before the cell is checked, so leaving the board and coming back to a cell counts as a
    // new visit.
    prevPoint = cell;
    if (!IsValidPoint(cell)) return;
    // Runs from the bottom up, so that each row is read before it is overwritten. From row 4, row
    // 99 takes row 97 and so on until row 6 takes row 4; rows 5 and 4 are only emptied.
    for (int y = kRows - 1; y >= cell.y; --y) {
        for (int x = 0; x < width - y % 2; ++x) {
            EmptyCellEverywhere({x, y});
            if (y < cell.y + 2) continue;
            // A shift of two keeps odd rows on odd rows, so the row lengths match and no cell is
            // lost at the end of a row.
            for (const Layer layer : {Layer::Creator, Layer::Cover, Layer::Bubble}) Move(layer, {x, y - 2}, {x, y});
        }
    }
}

void EditCtrl::DeleateTowLinesInGrid(Point cell) {
    if (cell == prevPoint) return;
    prevPoint = cell;
    if (!IsValidPoint(cell)) return;
    // Runs from the top down, as the source now lies below: from row 4, row 4 takes row 6 and row
    // 97 takes row 99, while rows 98 and 99 have no source and stay empty.
    for (int y = cell.y; y < kRows; ++y) {
        for (int x = 0; x < width - y % 2; ++x) {
            EmptyCellEverywhere({x, y});
            if (y + 2 >= kRows) continue;
            for (const Layer layer : {Layer::Creator, Layer::Cover, Layer::Bubble}) Move(layer, {x, y + 2}, {x, y});
        }
    }
}

void EditCtrl::Describe(ClassTable& table) const {
    table.Property("TileCount", &EditCtrl::TileCount);
}
