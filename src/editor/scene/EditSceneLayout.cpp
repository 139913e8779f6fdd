// The editor's screen: the board on the left under a bar of level buttons, the palette below it, and the condition
// panel down the right side. Everything but the board is drawn on one canvas, so it stays the same size in pixels.
#include <fmt/format.h>

#include "board/bubble/BubbleHandler.h"
#include "board/bubble/BubblePictures.h"
#include "core/pool/TWRecycler.h"
#include "editor/EditorScreens.h"
#include "editor/board/EditCtrl.h"
#include "editor/panel/EditLevelConditions.h"
#include "editor/panel/EditorPanel.h"
#include "editor/panel/PanelKit.h"
#include "editor/scene/EditSceneHandler.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "ui/kit/Kit.h"
#include "ui/kit/MemberRoots.h"

namespace {

using engine::Canvas;
using PanelKit::Box;

// These sizes are in canvas units. Code that meets the screen or the board's camera multiplies
// them by Canvas::PixelsPerUnit() first.
constexpr float kPanelWidth = 250;
constexpr float kBarHeight = 64;
constexpr int kPaletteColumns = 8;
constexpr float kPaletteCell = 48;
constexpr float kStatusHeight = 24;
constexpr float kGap = 4;
constexpr float kRowHeight = 34;
constexpr float kLabelWidth = 92;
constexpr float kPreviewSide = 48;
// In front of the board's three layers.
constexpr float kPreviewZ = -10;
constexpr float kFadedGhost = 0.5f;
constexpr Color kFusionGrey{0.55f, 0.55f, 0.55f, 1};
constexpr Color kBoardBack = Color::Hex(0x141824);

// The extra one is the rubber duck, which has a button but no entry in Palette(). The division
// rounds up, so a part-filled row counts whole: 16 entries make 17 buttons, and (17 + 7) / 8 gives
// 3 rows.
int PaletteRows() {
    const int buttons = static_cast<int>(EditSceneHandler::Palette().size()) + 1;
    return (buttons + kPaletteColumns - 1) / kPaletteColumns;
}

// BoardArea and BuildPalette both take the height from here, so the board's lower edge and the
// plate's upper edge stay together. Three rows come to 24 + 3 * 48 + 8 = 176 units.
float PaletteHeight() {
    return kStatusHeight + static_cast<float>(PaletteRows()) * kPaletteCell + 2 * kGap;
}

// In screen pixels: what the canvas leaves of the screen for the board.
Rect BoardArea() {
    // Screen y runs up from the bottom, so the palette's height is the area's lower edge, while
    // the bar comes off the top and the condition panel off the right.
    const float ppu = Canvas::PixelsPerUnit();
    const Vec2 screen = Screen::Size();
    return {{0, PaletteHeight() * ppu}, {screen.x - kPanelWidth * ppu, screen.y - kBarHeight * ppu}};
}

std::string_view PictureOf(const EditSceneHandler::PaletteEntry& entry) {
    using enum BubbleType;
    // An entry without a colour leaves the brush's colour alone, but its picture still needs some
    // code, so 0 stands in here only.
    const int c = entry.c.value_or(0);
    // Two looks are finished by BuildPalette: a fusion bubble gets its second half and grey tint
    // there, and the ghost that shares its picture with GhostEnable is faded.
    switch (TypeFromCode(entry.t)) {
        case Normal: return BubblePictures::Colored(c);
        case Fusion: return BubblePictures::Colored(static_cast<int>(BubbleColor::Red));
        case GhostEnable:
        case GhostDisable: return BubblePictures::Ghost(ColorCode::kAny);
        case Wood: return BubblePictures::Wood(c);
        case Pinata: return BubblePictures::Pinata(c);
        case RubberDuck: return BubblePictures::Duck(ColorCode::kAny);
        default: return BubblePictures::OfType(TypeFromCode(entry.t));
    }
}

// As the board shows a fusion bubble of colours yet to be drawn: two halves, in grey.
void AddFusionLook(Node& button) {
    auto& base = button.Get<engine::CanvasImage>();
    const Vec2 size = button.Get<engine::CanvasRect>().Size();
    auto& half = PanelKit::Area(button, "half", {Align::Center, {0, 0}, size})
                     .Add<engine::CanvasImage>(BubblePictures::SecondHalf(static_cast<int>(BubbleColor::Orange)));
    // The half covers the whole button, so it has to let the pointer through or the button beneath
    // would not get the click.
    half.catchesPointer = false;
    for (engine::CanvasImage* part : {&base, &half}) part->SetTint(kFusionGrey);
}

void BuildBar(Node& canvas, EditSceneHandler& handler, float width) {
    // The right end stays open for the brush's bubble, which the board's camera draws.
    const Vec2 size{width - kPreviewSide - 3 * kGap, kBarHeight};
    PanelKit::Plate(canvas, "bar", {Align::TopLeft, {0, 0}, size}, PanelKit::kPanel);
    Node& bar = canvas;
    // Centres the 42-unit controls in the 64-unit bar: (64 - 34 - 8) / 2 leaves 11 units above and
    // below. It is negative because y falls from the canvas's top edge.
    const float y = -(kBarHeight - kRowHeight - 8) / 2;
    float x = kGap * 2;
    // Each call hands out the next box and moves x past it, so the order of the calls is the order
    // on screen: widths 44, 52 and 44 start at x = 8, 56 and 112.
    const auto next = [&](float w) {
        const Box box{Align::TopLeft, {x, y}, {w, kRowHeight + 8}};
        x += w + kGap;
        return box;
    };
    // The click callbacks hold the handler by reference, so it must live as long as the buttons
    // do.
    PanelKit::Button(bar, "btnLeft", "<", next(44), [&handler] { handler.OnClickLeft(); });
    handler.levelIndex = PanelKit::Text(bar, "levelIndex", "", next(52), 22, PanelKit::kInk, Align::Center);
    PanelKit::Button(bar, "btnRight", ">", next(44), [&handler] { handler.OnClickRight(); });
    PanelKit::Button(bar, "btnPlay", "Play", next(70), [&handler] { handler.OnClickPlay(); }, PanelKit::kAction);
    PanelKit::Button(bar, "btnClear", "Clear", next(70), [&handler] { handler.OnClickClear(); }, PanelKit::kDanger);
}

void BuildPalette(Node& canvas, EditSceneHandler& handler, float width) {
    const float height = PaletteHeight();
    PanelKit::Plate(canvas, "palette", {Align::BottomLeft, {0, 0}, {width, height}}, PanelKit::kPanel);
    Node& palette = canvas;
    // The plate hangs from the canvas's bottom but its contents are placed from the top, so this
    // is the plate's upper edge in top-left terms: a height of 176 on a canvas 720 high gives
    // -544.
    const float top = height - Canvas::Size().y;
    handler.brushName = PanelKit::Text(
        palette, "brush", "", {Align::TopLeft, {2 * kGap, top - kGap}, {width, kStatusHeight}}, 15, PanelKit::kSoftInk);

    // Cells shrink when eight full ones do not fit: a width of 328 gives (328 - 8) / 8 = 40.
    // PaletteHeight still reckons with full cells, so the rows fit the plate either way.
    const float cell = std::min(kPaletteCell, (width - 2 * kGap) / kPaletteColumns);
    int index = 0;
    // Fills the grid row by row, one cell per call. Index 9 lands in column 1, row 1; with 48-unit
    // cells that is x = 52 and y = top - 76. The box is 2 units smaller than its cell to keep
    // neighbours apart.
    const auto place = [&] {
        const int column = index % kPaletteColumns;
        const int row = index / kPaletteColumns;
        ++index;
        return Box{
            Align::TopLeft,
            {kGap + static_cast<float>(column) * cell, top - kStatusHeight - kGap - static_cast<float>(row) * cell},
            Vec2(cell - 2)};
    };
    for (const EditSceneHandler::PaletteEntry& entry : EditSceneHandler::Palette()) {
        // The entry's name is both the node's name and the key OnClickPalette receives, so
        // renaming an entry changes both.
        Node& button = PanelKit::PictureButton(palette, entry.name, PictureOf(entry), place(),
                                               [&handler, name = entry.name] { handler.OnClickPalette(name); });
        // As the board shows a ghost that cannot be hit.
        if (entry.t == TypeCode(BubbleType::GhostDisable)) button.Get<engine::CanvasImage>().SetAlpha(kFadedGhost);
        if (entry.t == TypeCode(BubbleType::Fusion)) AddFusionLook(button);
    }
    // Placed after the table's entries, in the cell PaletteRows adds for it. The nameless entry
    // only serves to pick the picture; the click goes to its own method, which can refuse the duck
    // because of the goal or the brush's colour.
    PanelKit::PictureButton(palette, "OnClickRubberDuck", PictureOf({"", TypeCode(BubbleType::RubberDuck), {}}),
                            place(), [&handler] { handler.OnClickRubberDuck(); });
}

EditorPanel& BuildConditions(Node& canvas, EditSceneHandler& handler, EditLevelConditions& conditions) {
    Node& plate = PanelKit::Plate(canvas, "conditions", {Align::TopRight, {0, 0}, {kPanelWidth, Canvas::Size().y}},
                                  PanelKit::kPanel)
                      .Owner();
    auto& panel = plate.Add<EditorPanel>();
    // The controls lie on the canvas itself, from the panel's left edge: a flat tree is laid out faster.
    Node& side = canvas;
    // The panel's left edge plus a margin of 8. The same margin on the right leaves an inner width
    // of 250 - 16 = 234.
    const float left = Canvas::Size().x - kPanelWidth + 2 * kGap;
    panel.conditions = conditions;

    const float inner = kPanelWidth - 4 * kGap;
    float y = -2 * kGap;
    // Returns the current row's top and moves on to the next: -8, -46, -84. Call it once per row
    // and keep the result when a row has several parts, or they end up on different rows.
    const auto line = [&] {
        const float top = y;
        y -= kRowHeight + kGap;
        return top;
    };
    Node& dataSetButton =
        PanelKit::Button(side, "btnDataSet", "", {Align::TopLeft, {left, line()}, {inner, kRowHeight}},
                         [&handler] { handler.OnClickDataSet(); });
    // Relies on PanelKit::Button naming its text child "label"; cycle below does too.
    handler.dataSet = dataSetButton.FindChild("label")->Get<engine::CanvasLabel>();

    const auto label = [&](const char* text, float top) {
        PanelKit::Text(side, fmt::format("txt{}", text), text, {Align::TopLeft, {left, top}, {kLabelWidth, kRowHeight}},
                       PanelKit::kTextSize, PanelKit::kSoftInk);
    };
    const float controlWidth = inner - kLabelWidth;
    const auto controlBox = [&](float top, float w) {
        return Box{Align::TopLeft, {left + kLabelWidth, top}, {w, kRowHeight}};
    };
    const auto field = [&](const char* name, const char* text, const char* allowed) {
        const float top = line();
        label(text, top);
        return Ref(PanelKit::Field(side, name, controlBox(top, controlWidth), allowed));
    };
    // Hands back the button's label, not the button, because the text starts empty and is what
    // changes as the value does.
    const auto cycle = [&](const char* name, const char* text, std::function<void()> onClick) {
        const float top = line();
        label(text, top);
        Node& button = PanelKit::Button(side, name, "", controlBox(top, controlWidth), std::move(onClick));
        return Ref<Label>(button.FindChild("label")->Get<engine::CanvasLabel>());
    };
    constexpr const char* kDigits = "0123456789";
    constexpr const char* kColorKeys = "RGBYPOrgbypo0123456789 ";

    {
        const float top = line();
        label("Level", top);
        panel.levelNumber = PanelKit::Field(side, "levelNumber", controlBox(top, 64), kDigits);
        // Takes what the number box leaves of the row, 234 - 92 - 68 = 74 units. The level number
        // is read at the click, not when the button is built.
        PanelKit::Button(side, "btnLoad", "Load",
                         {Align::TopLeft, {left + kLabelWidth + 68, top}, {inner - kLabelWidth - 68, kRowHeight}},
                         [&conditions] { conditions.LoadLevel(conditions.levelNumber); });
    }
    panel.author = field("author", "Author", "");
    panel.move = field("move", "Moves", kDigits);
    panel.color = field("color", "Colours", kColorKeys);
    panel.starCount = field("starCount", "Stars", "0123456789 ");
    panel.fixedBubble = field("fixedBubble", "First shots", kColorKeys);
    panel.clearType = cycle("clearType", "Goal", [&panel] { panel.NextClearType(); });
    panel.rubberDuckCount = field("rubberDuckCount", "Ducks", kDigits);
    {
        const float top = line();
        label("Spinner", top);
        panel.isSpinner = PanelKit::Toggle(side, "isSpinner", controlBox(top, kRowHeight));
    }
    panel.shape = cycle("shape", "Shape", [&panel] { panel.NextShape(); });
    panel.shapeSize = field("shapeSize", "Shape size", kDigits);
    panel.package = cycle("package", "Generated", [&panel] { panel.NextPackage(); });
    panel.otherLevel = field("otherLevel", "Other level", kDigits);
    // Keep this after the assignments above; before them the panel's references to its controls
    // are still unset.
    panel.Bind();

    y -= kGap;
    const float half = (inner - kGap) / 2;
    int index = 0;
    const auto op = [&](const char* name, const char* text, std::function<void()> onClick,
                        Color color = PanelKit::kControl) {
        // Two buttons to a row, in call order: index 3 goes to column 1, row 1. The integer
        // division must come before the cast, or odd indices would sit half a row lower.
        const float x = left + static_cast<float>(index % 2) * (half + kGap);
        const float top = y - static_cast<float>(index / 2) * (kRowHeight + kGap);
        ++index;
        PanelKit::Button(side, name, text, {Align::TopLeft, {x, top}, {half, kRowHeight}}, std::move(onClick), color);
    };
    // The callbacks copy these pointers, since the locals themselves are gone by the time a button
    // is clicked.
    EditLevelConditions* c = &conditions;
    EditorPanel* p = &panel;
    op("btnSave", "Save", [c] { c->SaveLevel(); }, PanelKit::kAction);
    op("btnNew", "New", [c] { c->New(); });
    op("btnAdd", "Insert", [c] { c->Add(); });
    op("btnDelete", "Delete", [c] { c->DeleteLevel(); }, PanelKit::kDanger);
    op("btnSwap", "Swap with other", [c, p] { c->ChangeLevel(c->levelNumber, p->OtherLevel()); });
    // The current level is the target and the other level the source, the order OnCopyLevel takes
    // them in.
    op("btnCopy", "Copy from other", [c, p] { c->CopyLevel(c->levelNumber, p->OtherLevel()); });
    op("btnMakeBoard", "Make shape", [c] { c->MakeBoard(); });
    op("btnStarCheck", "Star check", [c] { c->StarCheck(); });
    op("btnRandomGenerator", "Random level", [c] { c->RandomGenerator(); });
    op("btnGetRandomGeneratorLevel", "Draw generated", [c] { c->GetRandomGeneratorLevel(); });
    op("btnGenerator", "Make packages", [c] { c->Generator(); });
    op("btnMakeLevelInfo", "Report", [c] { c->MakeLevelInfo(); });
    return panel;
}

void BuildTile(Node& node) {
    node.Add<TWRecycler>();
    node.Add<Sprite>("board_cell");
}

void BuildEditScene(Node& root) {
    const Member screen(root);
    auto& handler = screen.Handler<EditSceneHandler>();
    screen.Backdrop(kBoardBack, 5);

    Node& boardNode = root.AddChild("board");
    auto& editCtrl = root.AddChild("EditCtrl").Add<EditCtrl>();
    editCtrl.viewCamera = screen.cam;
    editCtrl.board = boardNode;
    // Passed as a function, not a finished Rect, so the area is worked out from the screen's size
    // at the time of asking.
    editCtrl.boardArea = BoardArea;
    handler.editCtrl = editCtrl;
    auto& conditions = root.AddChild("EditLevelConditions").Add<EditLevelConditions>();
    handler.conditions = conditions;

    Node& canvas = root.AddChild("panel");
    editCtrl.controls = canvas.Add<Canvas>();
    editCtrl.controls->isResting = &EditCtrl::IsInputBlocked;
    const float width = Canvas::Size().x - kPanelWidth;
    BuildBar(canvas, handler, width);
    BuildPalette(canvas, handler, width);
    BuildConditions(canvas, handler, conditions);

    // The brush's bubble sits in the bar's right end, in front of the board.
    const float ppu = Canvas::PixelsPerUnit();
    // The slot's centre in screen pixels, y counted from the bottom. With one pixel per unit, a
    // width of 1000 and a screen 720 high, it is (968, 688).
    const Vec2 slot{(width - kPreviewSide / 2 - 2 * kGap) * ppu, Screen::Size().y - kBarHeight / 2 * ppu};
    // Turns pixel sizes into the camera's world units: a view 10 wide on 1000 pixels gives 0.01,
    // so the 60-unit backing becomes 0.6 wide at one pixel per unit. The backing lies one step
    // behind the bubble.
    const float worldPerPixel = screen.cam.ViewSize().x / Screen::Size().x;
    const Vec2 place = screen.cam.ScreenToWorld(slot);
    const float side = (kPreviewSide + 3 * kGap) * ppu * worldPerPixel;
    screen
        .Plate("previewBack", "ui_white", {place.x, place.y, kPreviewZ + 1},
               Vec2(side, kBarHeight * ppu * worldPerPixel))
        .SetTint(PanelKit::kPanel);
    handler.previewPlace = Vec3(place, kPreviewZ);
    handler.previewScale = kPreviewSide * ppu * worldPerPixel * 0.9f;
}

}  // namespace

void RegisterEditorTemplates() {
    Templates::Register("DefaultBoard", BuildTile);
}

void AddEditorScreens(const MemberRoots& roots) {
    roots.AddScene("EditScene", BuildEditScene);
}
