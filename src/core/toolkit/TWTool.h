#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/native/DisplayMetrics.h"
#include "core/toolkit/ByteGrid.h"
#include "engine/Vocabulary.h"

struct Point;

namespace TWCommon {

// Where the strip of a line mesh lies relative to its points.
enum class LineOffset { Centered, Inner, Outer };

// A colour of four bytes.
struct ByteColor {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const ByteColor&) const = default;
};

// How a canvas is scaled to the screen.
struct CanvasScale {
    Vec2 referenceResolution{0};
    // 0 fits the width and 1 the height.
    float matchWidthOrHeight = 1;
};

// Common tools: screen units, a seedable draw, colours and textures, and outline meshes around grid blocks.
class TWTool {
public:
    static const Tarnwell::Native::DisplayMetrics& DisplayMetrics();
    static float GetScreenDPI();
    static Vec2 GetScreenPixelSize();
    // Without a camera these three fail an assertion and answer -1.
    static float ConvertPixelToMillimeter(const Camera* camera, float pixel);
    static float ConvertPixelToWorldLength(const Camera* camera, float pixel);
    static float ConvertMillimeterToWorldLength(const Camera* camera, float millimeter);
    // Screen pixels to one canvas unit, along the screen's longer side.
    static float GetRateCanvasPixel(const CanvasScale* scaler);

    // Whether Rand() draws from the seed instead of the game's generator. Setting a seed turns this on.
    static bool UseSeed() { return useSeed; }
    static void SetUseSeed(bool value) { useSeed = value; }
    static int Seed() { return seed; }
    static void SetSeed(int value);
    // In [min, max); `max` when the two are equal.
    static int Rand(int min, int max);
    // Advances the caller's seed and gives 0 to 32767.
    static int MS_Rand(int& _seed);
    // Calls the action with each index of the closed range in random order, until it answers false.
    static void ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action);
    // A number below `max` that is fixed for this device. 0 gives the unreduced number, -1 gives 0.
    static int GetUniqueIndex(int max);

    // Packed as 0xAARRGGBB.
    static ByteColor UIntToColor(std::uint32_t color);
    static std::uint32_t ColorToUInt(ByteColor color);
    static std::shared_ptr<engine::Texture> CreateDummyTexture(int width, int height, Color color);
    // Shows the texture in the lower left corner of the screen, `screenScaleHeight` of the screen high and in its own
    // shape.
    static Sprite& MakeGUITexture(std::shared_ptr<engine::Texture> tex, float screenScaleHeight);
    // Redraws `_this` as a table of the textures, filled row by row from the top left.
    static void MergeTexture2D(engine::Image* _this, const std::vector<engine::Image>* textures, int xCount,
                               int yCount);
    static void ConvertToNonTransparent(engine::Image* _this);

    // A strip of quads along at least two points. The texture repeats `uvScale` times for each whole unit of length.
    static Mesh CreateLineMesh(const std::vector<Vec2>& pos, float lineWidth, float uvScale, bool flipY, bool closed,
                               LineOffset Loffset);
    // Rounds the right-angled corners of a closed line whose last point repeats its first.
    static std::vector<Vec2> MakeRound(const std::vector<Vec2>& vec, float radius);
    static Mesh CreateBoundMeshFromRect(const Rect& rc, float lineWidth, float radius, float uvScale,
                                        LineOffset Loffset);
    // The rounded outlines of the blocks and of the holes among them. `border` has no effect.
    static Mesh CreateBoundMeshFromBlocks(const std::vector<Point>& blks, float blockSize, float border, float round,
                                          float lineWidth, float lineUVScale, LineOffset outsideLineOffset,
                                          LineOffset insideLineOffset);

    static ByteGrid CreateBitMapFromBlocks(const std::vector<Point>& blks, std::uint8_t posVal, std::uint8_t negVal,
                                           int xmax, int ymax);
    // Gives each connected group of non-zero cells one label and answers the highest; not all lower ones need occur.
    // Throws when the scan needs more than 255 labels.
    static int ConnectedComponentLabeling(const ByteGrid& data, ByteGrid& labels, int xmax, int ymax, bool use8Way);
    // The non-zero values of the neighbours that a scan from the top left has passed, with and without the diagonals.
    static std::vector<std::uint8_t> Get5Neighbors(const ByteGrid& grid, Point cur);
    static std::vector<std::uint8_t> Get3Neighbors(const ByteGrid& grid, Point cur);
    static std::uint8_t Grid(const ByteGrid& grid, Point p);
    static std::uint8_t Grid(const ByteGrid& grid, int x, int y) { return grid.At(x, y); }
    // Which of the four cells from (x, y) hold `v`: 1 that cell, then 2, 4 and 8 counter-clockwise.
    static int MarchingSquareVal(const ByteGrid& data, int x, int y, std::uint8_t v);
    // (-1, -1) when no cell holds the value.
    static Point FindFirstOccurance(const ByteGrid& grid, std::uint8_t val);
    // The closed border of one label; empty when it does not occur.
    static std::vector<Point> CreateEdgePointsForLabel(const ByteGrid& labels, std::uint8_t labelIndex);
    static void Print(const ByteGrid& board);

private:
    static inline int seed = 0;
    static inline bool useSeed = false;
};

}  // namespace TWCommon

using TWCommon::TWTool;
