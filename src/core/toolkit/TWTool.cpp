/*
 * Converts lengths between pixels, millimetres and world units, and draws random numbers. The
 * length conversions rest on the vertical DPI and on the camera's view height against the screen
 * height. Rand uses the shared static seed or the game's generator, as the switch says, while
 * ExecuteForEachRandomIndex draws from the game's generator whatever the switch says.
 */
#include "core/toolkit/TWTool.h"

#include <numeric>

#include "core/native/NativeInterface.h"
#include "data/profile/Profile.h"
#include "services/diagnostics/Debugger.h"

namespace TWCommon {
namespace {

constexpr float kMillimetersPerInch = 25.4f;
constexpr float kDefaultDpi = 160;
constexpr float kNoCamera = -1;

// The engine's cameras are all orthographic, so existing is all that one has to do.
bool CheckCamera(const Camera* camera) {
    Debugger::Assert(camera != nullptr, "Camera is null");
    // The answer lets the callers return kNoCamera instead of using a null pointer.
    return camera != nullptr;
}

float PixelsPerMillimeter() {
    return TWTool::GetScreenDPI() / kMillimetersPerInch;
}

}  // namespace

const Tarnwell::Native::DisplayMetrics& TWTool::DisplayMetrics() {
    return Tarnwell::NativeInterface::DisplayMetrics();
}

float TWTool::GetScreenDPI() {
    // A reported 0 must not get through, because ConvertPixelToMillimeter divides by a value
    // derived from it.
    if (const float dpi = DisplayMetrics().ydpi; dpi != 0) return dpi;
    Log::Info("This device is not supported. Default DPI Return.");
    return kDefaultDpi;
}

Vec2 TWTool::GetScreenPixelSize() {
    return Screen::Size();
}

float TWTool::ConvertPixelToMillimeter(const Camera* camera, float pixel) {
    return CheckCamera(camera) ? pixel / PixelsPerMillimeter() : kNoCamera;
}

float TWTool::ConvertPixelToWorldLength(const Camera* camera, float pixel) {
    // A view 10 units high on a screen of 2000 pixels makes 50 pixels 0.25 units.
    return CheckCamera(camera) ? camera->ViewSize().y / Screen::Size().y * pixel : kNoCamera;
}

float TWTool::ConvertMillimeterToWorldLength(const Camera* camera, float millimeter) {
    // World length of one pixel, times pixels per millimetre, times millimetres.
    return CheckCamera(camera) ? ConvertPixelToWorldLength(camera, 1) * PixelsPerMillimeter() * millimeter : kNoCamera;
}

float TWTool::GetRateCanvasPixel(const CanvasScale* scaler) {
    Debugger::Assert(scaler != nullptr, "TWTool.GetRateCanvasPixel : canvas scaler value is null");
    if (!scaler) return 1;
    Debugger::Assert(scaler->matchWidthOrHeight == 1,
                     "TWTool.GetRateCanvasPixel : canvas.matchWidthOrHeight is not 1f.");
    const Vec2 rate = Screen::Size() / scaler->referenceResolution;
    // A 1080 by 1920 screen with a 540 by 960 reference gives 2. A square screen takes the height.
    return Screen::Height() >= Screen::Width() ? rate.y : rate.x;
}

void TWTool::SetSeed(int value) {
    seed = value;
    useSeed = true;
}

int TWTool::Rand(int min, int max) {
    if (!useSeed) return Random::Range(min, max);
    Debugger::Assert(max >= min, "TWTool.Rand - Min can not be larger than the Max.");
    // Has to return before the remainder below, which would divide by zero. No draw is made, so
    // the seed stays as it was.
    if (max == min) return max;
    // For the range 5 to 8 a draw of 38 gives 5 + 38 % 3, which is 7.
    return static_cast<int>(min + MS_Rand(seed) % (std::int64_t{max} - min));
}

int TWTool::MS_Rand(int& _seed) {
    // The draw uses bits 16 to 30, which depend only on the low 32 bits of the state. An MSRandom
    // with the same seed therefore gives the same draws, although its state is wider.
    _seed = static_cast<int>(static_cast<std::uint32_t>(_seed) * 214013 + 2531011);
    return (_seed >> 16) & 0x7FFF;
}

void TWTool::ExecuteForEachRandomIndex(int beginIndex, int endIndex, const std::function<bool(int)>& action) {
    Debugger::Assert(endIndex >= beginIndex && beginIndex >= 0,
                     "ExecuteOfEachRandomIndex - Index bigger than zero. Begin index bigger than end index.");
    // The range is closed, hence the + 1: 2 to 4 holds three indexes. A reversed range gives an
    // empty list, so the action is not called.
    std::vector<int> indexes(std::max(0, endIndex - beginIndex + 1));
    std::iota(indexes.begin(), indexes.end(), beginIndex);
    while (!indexes.empty()) {
        const auto drawn = indexes.begin() + Random::Range(0, static_cast<int>(indexes.size()));
        if (!action(*drawn)) return;
        // Taking the drawn index out is what keeps it from coming up twice.
        indexes.erase(drawn);
    }
}

int TWTool::GetUniqueIndex(int max) {
    constexpr char32_t kLastAscii = 127;
    int sum = 0;
    for (const char32_t letter : text::Decode(Tarnwell::Profile::ADID())) {
        // Adds up the letter codes, with 63, the code of '?', for each letter outside ASCII: "A1"
        // gives 65 + 49 = 114, and a `max` of 100 leaves 14. The order of the letters does not
        // count, so different devices can share a number.
        sum += static_cast<int>(letter <= kLastAscii ? letter : U'?');
    }
    return max == 0 ? sum : sum % max;
}

}  // namespace TWCommon
