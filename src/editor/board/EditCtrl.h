// The level editor's board: three layers of bubble views (bubbles, covers, creators) over a fixed hexagonal grid of
// 100 rows, painted with the mouse and a few held keys, shaped by the shape builders and read back for saving. The
// brush is one record whose type chooses the layer and whose type and colour are painted.
//
// Left button paints and right button erases; with Q the whole row, W the neighbours, E and R a diagonal of three,
// and with X two rows are inserted (left) or removed (right). The arrow keys move and scale the board. Input rests,
// and the editor's canvas with it, while an alert or a popup shows; the engine keeps presses on the panel and keys
// typed into a field away from it.
#pragma once

#include <array>
#include <vector>

#include "board/grid/Coordinate.h"
#include "data/levels/Level.h"
#include "engine/Vocabulary.h"
#include "engine/canvas/Canvas.h"

class BubbleHandler;

class EditCtrl : public Component {
public:
    enum class Layer { Bubble, Cover, Creator };

    static constexpr int width = Coordinate::width;
    static constexpr int kRows = 100;
    static constexpr Point kSpinnerCenter{5, 6};
    static constexpr Point kNoPoint{-1, -1};

    // Converts pointer positions; the board's area of it sets the cell size.
    Ref<Camera> viewCamera;
    // The parent of every row, and so of every view and background tile. The arrow keys move and scale it.
    Ref<Node> board;
    // The part of the screen that the board fills across, in screen pixels, from the lower left.
    std::function<Rect()> boardArea;
    // The canvas of the bar, the palette and the panel, which rests whenever the board does.
    Ref<engine::Canvas> controls;
    // Whether the board and its canvas rest: an alert or a popup shows.
    static bool IsInputBlocked();
    // The brush: only its type `t` and colour `c` count.
    Data::Bubble currentBubble;
    Point prevPoint = kNoPoint;

    // Sets the cell size, empties the layers, resets the brush to a red normal bubble and lays the background tiles.
    void Init();
    // Gives every view back and destroys the tiles, when the editor leaves.
    void Delete();
    // Puts a level's three layers on the emptied board, leaving out records of cells off the board.
    void LevelLoad(const Data::Level& level);
    void SetSpinnerBoard(bool isSpinner);

    // Fill a shape around (5, 6) with random-colour normal bubbles.
    void MakeHexagon(int shapeSize);
    void MakeTriangle(int shapeSize);
    void MakeStar(int shapeSize);
    void MakeCircle(int shapeSize);
    void MakeDiamond(int shapeSize);
    void MakeParallelogram(int shapeSize);
    void MakeRectangle(int shapeSize);

    // Row by row from the top, left to right. Covers and creators only where a bubble lies under them.
    std::vector<Data::Bubble> GetBubbles() const;
    std::vector<Data::Bubble> GetCovers() const;
    std::vector<Data::Bubble> GetCreators() const;
    // The view in world units.
    Vec2 GetScreenSize() const;

    static bool IsCoverType(int t);
    static bool IsCreatorType(int t);
    static bool IsValidPoint(int x, int y);
    static bool IsValidPoint(Point cell) { return IsValidPoint(cell.x, cell.y); }
    static Layer LayerOf(int t);
    static float ZOf(Layer layer);

    // The view in a cell, or null.
    BubbleHandler* At(Layer layer, Point cell) const;
    // The cell under a screen point, valid or not.
    Point CellAt(Vec2 screenPoint) const;

    // One frame of input.
    void Update();
    void OnMouseLeftClick(Vec2 screenPoint);
    void OnMouseLeftDrag(Vec2 screenPoint);
    void OnMouseRightClick(Vec2 screenPoint);
    void OnMouseRightDrag(Vec2 screenPoint);

    void SetBubbles(Point cell, Layer layer, float z);
    void SetBubble(Point cell, Layer layer, float z);
    void DeleteBubbles(Point cell, Layer layer);
    void DeleteBubble(Point cell, Layer layer);
    // Empties two rows from the cell's and moves everything from there down by two; rows 98 and 99 fall off.
    void AddTowLinesInGrid(Point cell);
    // Removes two rows from the cell's and moves everything below up by two.
    void DeleateTowLinesInGrid(Point cell);
    // The cell, its upper right and its lower left neighbour; and the cell, its upper left and its lower right.
    static std::vector<Point> GetRigthUpPoints(Point cell);
    static std::vector<Point> GetRigthDownPoints(Point cell);

    int TileCount() const { return static_cast<int>(defaultBoards.size()); }

protected:
    void OnFrame() override;
    void Describe(ClassTable& table) const override;

private:
    using Grid = std::array<std::array<Ref<BubbleHandler>, kRows>, width>;

    Grid& GridOf(Layer layer);
    const Grid& GridOf(Layer layer) const;
    Ref<BubbleHandler>& Slot(Layer layer, Point cell) { return GridOf(layer)[cell.x][cell.y]; }
    // A new view in the cell, bound to the record.
    void Place(Layer layer, const Data::Bubble& record);
    void Move(Layer layer, Point from, Point to);
    void EmptyCellEverywhere(Point cell);
    void EmptyLayers();
    void SetCellSize();
    void LayTiles();
    void Fill(const std::vector<Point>& cells);
    std::vector<Data::Bubble> Records(Layer layer, bool needsBubble) const;
    // The targets of a held Q, W, E or R, or of none: the cell itself.
    std::vector<Point> Targets(Point cell, bool& isWidened) const;

    // Each row's views and tiles hang from a node of the row, which is switched off while the row lies out of view: a
    // full board holds some 3,000 pictures, of which only a quarter can show.
    Node& Row(int y);
    void ShowRowsInView();

    std::vector<Ref<Node>> rows;
    Grid grid;
    Grid gridCover;
    Grid gridCreator;
    std::vector<Ref<Node>> defaultBoards;
    bool isPlaced = false;
};
