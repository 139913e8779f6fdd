#pragma once

#include <string>
#include <vector>

#include "board/bubble/BubbleHandler.h"
#include "board/grid/BubbleLayer.h"
#include "board/grid/Coordinate.h"

// The board of the running level, and the parent of its bubbles: a main layer, the covers over it and the creators over
// those. It only refers to the bubbles; apart from Create and Init, taking them from the pool and giving them back is
// the controller's work. Lists of bubbles come row by row from the ceiling, and from left to right.
class BubbleGrid : public Component {
public:
    // The local z of each layer; Create picks the layer by it.
    static constexpr int kMainZ = 0;
    static constexpr int kCoverZ = -1;
    static constexpr int kCreatorZ = -2;

    // A shot touches a bubble whose centre is within this share of a cell.
    float collisionRate = 0.59f;

    // Gives the last board back to the pool and starts an empty one.
    void Init();
    // Makes a bubble from a level record, whose cell is in level coordinates (a spinner board shifts them by 4), and
    // draws any open colour from `colors`. An invalid cell asserts and gives null.
    BubbleHandler* Create(const Data::Bubble& record, const std::vector<int>& colors, bool isEvent, int z);
    // Puts a bubble into a main cell in state Stay. A faded ghost that was there is held aside.
    void Set(Point cell, BubbleHandler* bubble);
    void SetCover(Point cell, BubbleHandler* bubble);
    // These empty a cell and leave the bubble itself to the caller. A pop counts for the daily challenge, a drop not.
    void Destroy(int x, int y, bool isDrop);
    void DestroyCover(int x, int y);
    void DestroyCreator(int x, int y);
    void RemoveCloud(BubbleHandler* bubble) { std::erase(cloudBubbles, bubble); }
    void RemoveSpike(BubbleHandler* bubble) { std::erase(spikeBubbles, bubble); }
    void RemoveGhost(BubbleHandler* bubble) { std::erase(ghostBubbles, bubble); }
    void RemoveFrog(BubbleHandler* bubble) { std::erase(frogBubbles, bubble); }
    // Puts the ghost that is held aside back into its cell, or into the pool when the cell is still taken.
    void SetRemainGhost();
    // Leaves only the colliders of the edge bubbles on.
    void SetCollider();
    // Lets the Copy bubbles of this row and the nine above it shine.
    void SetCopyShine(int row);

    bool IsValidPoint(int x, int y) const;
    BubbleHandler* Get(int x, int y) const { return Lookup(grid, {x, y}); }
    BubbleHandler* Get(Point cell) const { return Lookup(grid, cell); }
    BubbleHandler* GetCover(int x, int y) const { return Lookup(gridCover, {x, y}); }
    BubbleHandler* GetCover(Point cell) const { return Lookup(gridCover, cell); }
    BubbleHandler* GetCreator(int x, int y) const { return Lookup(gridCreator, {x, y}); }
    BubbleHandler* GetCreator(Point cell) const { return Lookup(gridCreator, cell); }
    const BubbleLayer& Grid() const { return grid; }
    int Width() const { return grid.Columns(); }
    int Height() const { return grid.Rows(); }
    // One more than the lowest row that has held a bubble since Init.
    int GetLastCols() const { return lastCols; }
    // An invalid cell has no neighbours.
    BubbleList GetNeighborBubbles(int x, int y) const;
    BubbleList GetNeighborBubbles(const BubbleHandler* bubble) const;
    BubbleList GetNeighborBubblesByState(int x, int y, BubbleState state) const;
    static bool ContainPoint(const std::vector<Point>& cells, Point cell);
    static bool IsMatchableWithoutColor(BubbleType type) { return BubbleTypes::IsMatchableWithoutColor(type); }

    int GetRemainCount() const;
    int GetRemainColorBubbleCount() const;
    // The lowest row that holds a bubble; 0 for an empty board.
    int GetHighY() const;
    // The colours of the settled bubbles in the lowest rows, or above them when those have none.
    std::vector<int> GetRemainColor(int calculateColorLineCount) const;
    // `inScreen` limits a query to the lowest twelve rows.
    BubbleList GetRemainBubbles(bool inScreen) const;
    // All bubbles, each put into state Drop.
    BubbleList GetAllDropBubbles();
    bool IsRemainBubble(BubbleType type) const;
    BubbleList GetBubbles(BubbleState state) const;
    BubbleList GetBubbles(BubbleType type, bool inScreen) const;
    // Those in state Lightning, Bomb or Rocket.
    BubbleList GetSpecialBubbles() const;
    BubbleList GetDropBubbles(int parkingY) const;
    BubbleList GetCovers(BubbleType type) const;
    BubbleList GetCreators(BubbleType type) const;
    // Those with an empty neighbour cell.
    BubbleList GetEdgeBubbles() const;
    // A text map: 0 for an empty cell, 1 for a bubble, 2 for a covered one.
    std::string GetGridInfo() const;
    BubbleList GetBubbleOverDeadline(int deadline, int highY) const;
    // The clouds and ropes in state Cloud.
    BubbleList GetCloudBubbles() const;
    const BubbleList& GetChangeSpikeBubbles() const { return spikeBubbles; }
    const BubbleList& GetGhostBubbles() const { return ghostBubbles; }
    const BubbleList& GetFrogBubbles() const { return frogBubbles; }
    // The free cells of the lower board where a bubble would hold, lowest row first. On a spinner board only those
    // near the centre, unless `ignoreDistance`.
    std::vector<Point> GetEdgeBubblePointsInScreen(bool ignoreDistance) const;

    // The bubbles that hang from nothing. Afterwards every bubble that is not in state Match is in state Stay.
    BubbleList GetUnLinkBubble(int parkingY);
    // The clouds and ropes that no settled bubble touches.
    BubbleList GetUnLinkCloud() const;
    // Whether a step of the shot's path, in world space, touches a settled bubble.
    bool IsCollidingBubble(Vec2 start, Vec2 end) const;
    // The colours that a shot can reach, preferring those that already form a pair. Empty when the player's win streak
    // withholds this help.
    std::vector<int> GetEdgeColors(int calculateColorLineCount, bool isShooter) const;

protected:
    void Describe(ClassTable& table) const override;

private:
    BubbleHandler* Lookup(const BubbleLayer& layer, Point cell) const;
    // The bubbles from `firstRow` down to the first empty row at or below `stopRow`, which defaults to lastCols.
    BubbleList Scan(const BubbleLayer& layer, int firstRow = 0, int stopRow = 0) const;
    BubbleList Rows(int firstRow, int lastRow) const;
    BubbleList BubblesAround(Point center) const;
    bool TouchesSettledBubble(Point cell) const;
    bool HasEmptyNeighbor(Point cell) const;
    bool IsAnchor(const BubbleHandler& bubble) const;
    BubbleList GetReachableBubbles(int lineCount) const;

    void GrowToHold(int row);
    void Place(BubbleLayer& layer, Point cell, int z, BubbleHandler& bubble);
    BubbleList* SideListOf(BubbleType type);
    void Enlist(BubbleHandler& bubble);
    void Delist(BubbleHandler& bubble);

    BubbleLayer grid;
    BubbleLayer gridCover;
    BubbleLayer gridCreator;
    BubbleList cloudBubbles;  // Clouds and ropes.
    BubbleList ghostBubbles;
    BubbleList frogBubbles;
    BubbleList spikeBubbles;  // Sleepy spikes, awake or not.
    // A faded ghost whose cell a shot has taken. It stays where it is until SetRemainGhost.
    Ref<BubbleHandler> remainGhostBubble;
    int lastCols = 0;
};
