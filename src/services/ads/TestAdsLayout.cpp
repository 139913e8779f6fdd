/*
 * Builds the ad test screen in code: a canvas on the given node, a framed panel, four rows with a
 * button each, and markers beside the last two rows. BuildTestAds also fills the references of the
 * TestAds component, whose OnStart subscribes to the buttons without checking them, so all four
 * have to be set before it starts.
 */
#include "device/desktop/CanvasParts.h"
#include "engine/canvas/Canvas.h"
#include "services/ads/TestAds.h"

namespace Quentara {
namespace {

using namespace device::parts;

constexpr int kCanvasOrder = 100;

float RowY(int row) {
    // Rows go downwards from -130 in steps of 116, so row 3 is at -130 - 348 = -478. A button is
    // 100 high, which leaves a gap of 16.
    return -130 - 116 * static_cast<float>(row);
}

engine::CanvasButton& AddRow(Node& panel, int row, std::string name, std::string caption) {
    const Place place{Align::TopLeft, {52, RowY(row)}, {340, 100}};
    // The click action is empty because TestAds subscribes the real one when it starts.
    return AddButton(panel, std::move(name), std::move(caption), Tone::Blue, place, [] {}).Get<engine::CanvasButton>();
}

Node& AddMarker(Node& panel, int row, float x, std::string name, std::string_view picture) {
    Node& marker = AddImage(panel, std::move(name), picture, {Align::TopLeft, {x, RowY(row) - 16}, {64, 62}}).Owner();
    // Hidden until the ad's result reveals it.
    marker.SetActive(false);
    return marker;
}

}  // namespace

void BuildTestAds(Node& root) {
    root.Add<engine::Canvas>(kCanvasOrder);
    engine::CanvasImage& frame = AddImage(root, "panel", "ui_frame", {Align::Center, {0, 20}, {596, 640}});
    frame.catchesPointer = true;
    Node& panel = frame.Owner();
    AddText(panel, "title", "Test Ads", {Align::Top, {0, -48}, {440, 64}}, 50);

    auto& screen = root.Add<TestAds>();
    screen.btnShowBanner = AddRow(panel, 0, "btnShowBanner", "Show banner");
    screen.btnHideBanner = AddRow(panel, 1, "btnHideBanner", "Hide banner");
    screen.btnShowFull = AddRow(panel, 2, "btnShowFull", "Interstitial");
    screen.btnShowVideo = AddRow(panel, 3, "btnShowVideo", "Video");
    screen.completeFull = AddMarker(panel, 2, 408, "completeFull", "ui_check");
    screen.completeVideo = {AddMarker(panel, 3, 408, "videoRewarded", "ui_check"),
                            AddMarker(panel, 3, 480, "videoSkipped", "ui_alert")};
    // Closing destroys the node the caller passed in, not just the panel.
    AddCloseButton(panel, [&root] { root.Destroy(); });
}

}  // namespace Quentara
