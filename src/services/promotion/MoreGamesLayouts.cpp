/*
 * Builds the node trees of the three promotion screens and wires them to their components. Each
 * builder puts a canvas and the screen's component on the root, then fills in the references that
 * the component uses later. Cells of the home panel are not built here at once: StoreHome receives
 * AddCell as a function and calls it for each game with a video. Button handlers hold plain
 * references to the component on the root, so it must live as long as the buttons below it.
 */
#include "services/promotion/MoreGamesLayouts.h"

#include "device/desktop/CanvasParts.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "services/promotion/StoreFull.h"
#include "services/promotion/StoreHome.h"
#include "services/promotion/StoreHomeCeil.h"
#include "services/promotion/StoreItemUi.h"

namespace Quentara {
namespace {

using namespace device::parts;
using engine::CanvasImage;
using engine::CanvasRect;

constexpr int kCanvasOrder = 100;
constexpr Vec2 kCellRow{500, 120};

Node& AddBackdrop(Node& parent, std::string name) {
    Node& backdrop = CanvasRect::AddFilling(parent, std::move(name));
    backdrop.Add<CanvasImage>(Color::Hex(0x0b1030, 0.75f));
    return backdrop;
}

// Centres the cells in their row, and shrinks them once it is full.
void ArrangeCells(Node& row) {
    // The row must hold at least one cell, since the width is divided by the count; AddCell calls
    // this after adding one.
    const auto count = static_cast<float>(row.Children().size());
    // Up to three cells keep the full pitch of 138 and sit at -138, 0 and 138. Five get 500 / 5 =
    // 100, run from -200 to 200 and are scaled by 100 / 138, about 0.72.
    const float pitch = std::min(kCellRow.y * 1.15f, kCellRow.x / count);
    float x = pitch * (1 - count) / 2;
    for (Node* cell : row.Children()) {
        cell->Get<CanvasRect>().SetOffset({x, 0});
        cell->SetLocalScale(pitch / (kCellRow.y * 1.15f));
        x += pitch;
    }
}

StoreHomeCeil& AddCell(Node& row) {
    const Place place{Align::Center, {0, 0}, Vec2(kCellRow.y)};
    Node& node = AddRect(row, "cell" + std::to_string(row.Children().size()), place);
    CanvasImage& slot = AddImage(node, "slot", "ui_inset", place);
    // The slot takes the taps for the button that is added to its node below.
    slot.catchesPointer = true;

    auto& cell = node.Add<StoreHomeCeil>();
    cell.btn = slot.Owner().Add<engine::CanvasButton>();
    // Twelve less than the slot, which leaves a rim of 6 on each side. The picture is a
    // placeholder until StoreHomeCeil::SetData has loaded the game's icon.
    cell.imgMoreGame = AddImage(slot.Owner(), "icon", "ui_video", {Align::Center, {0, 0}, Vec2(kCellRow.y - 12)});
    // Each new cell changes the pitch, so the whole row is laid out again.
    ArrangeCells(row);
    return cell;
}

// The image shows nothing, and takes no presses, until the view enables it.
CanvasImage& AddIconView(Node& root, PromotionView& view, const Place& place) {
    CanvasImage& image = AddImage(root, "icon", "", place);
    MakeButton(image, [&view] { view.OnClick(); });
    // StoreFull shows and hides the first child of the image's node, so the order in which
    // children are added here matters.
    AddCloseButton(image.Owner(), [&view] { view.OnClickClose(); });
    view.IconView = image;
    return image;
}

}  // namespace

void BuildStoreHome(Node& root) {
    root.Add<engine::Canvas>(kCanvasOrder);
    auto& home = root.Add<StoreHome>();
    // StoreHome sits on the root and hides just this child, so closing the panel leaves its own
    // node active.
    home.content = AddBackdrop(root, "content");

    Node& panel = AddImage(*home.content, "panel", "ui_frame", {Align::Center, {0, 20}, {596, 730}}).Owner();
    AddText(panel, "title", "More Games", {Align::Top, {0, -44}, {440, 64}}, 50);
    CanvasImage& screen = AddImage(panel, "screen", "ui_rounded", {Align::Top, {0, -118}, {500, 290}});
    screen.SetTint(Color::Hex(0x2b1708));
    AddImage(screen.Owner(), "idle", "ui_video", {Align::Center, {0, 0}, {96, 88}});
    home.rawImage = AddImage(screen.Owner(), "video", "", {Align::Center, {0, 0}, {480, 270}});
    // Until StoreHome::Play enables the video image, the idle picture is what the screen shows.
    home.rawImage->SetEnabled(false);
    home.videoPlayer = screen.Owner().Add<VideoPlayer>();
    // As large as the image above, so the video's pixels are shown one to one.
    home.videoPlayer->targetTexture = std::make_shared<engine::Texture>(480, 270);

    home.parentMoreGame = AddRect(panel, "games", {Align::Top, {0, -428}, kCellRow});
    home.moreGameTemplate = AddCell;
    AddButton(panel, "btnDownload", "Download", Tone::Green, {Align::Bottom, {0, 54}, {340, 104}},
              [&home] { home.OnClickDownload(); });
    AddCloseButton(panel, [&home] { home.OnClickClose(); });
}

void BuildStoreItemUi(Node& root) {
    root.Add<engine::Canvas>(kCanvasOrder);
    auto& item = root.Add<StoreItemUi>();
    // Makes PromotionView change the game on its timer; StoreFull keeps the default and does not
    // rotate.
    item.isAutoRandom = true;
    item.videoPlayer = root.Add<VideoPlayer>();
    item.renderTexture = std::make_shared<engine::Texture>(256, 256);

    Node& frame = AddImage(root, "frame", "ui_card", {Align::Left, {16, 0}, {188, 192}}).Owner();
    Node& close = AddIconView(frame, item, {Align::Center, {0, 3}, {160, 160}}).Owner().Child("btnClose");
    // Replaces the size and place that AddCloseButton chose, as this image is just 160 wide
    // against 560 on the full screen.
    close.Get<CanvasRect>().SetSize({54, 57});
    close.Get<CanvasRect>().SetOffset({4, 4});
}

void BuildStoreFull(Node& root) {
    root.Add<engine::Canvas>(kCanvasOrder);
    auto& full = root.Add<StoreFull>();
    // Lies beside the icon and not above it in the tree, so StoreFull has to switch it separately.
    full.imgBlack = AddBackdrop(root, "backdrop");
    AddIconView(root, full, {Align::Center, {0, 20}, {560, 840}});
}

}  // namespace Quentara
