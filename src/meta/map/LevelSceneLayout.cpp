/*
 * Builds the node tree of the level map and wires it to its handler: two stacked backgrounds, a
 * mirrored scroll list, the stream pages, the pool of level buttons, the end sign and the curtain.
 * The buttons and moving pages are created without a place on the map; LevelSceneHandler positions
 * and fills them once the scene is entered. MapDaylight shares the two backgrounds and the pages
 * with the handler.
 */
#include "core/director/Director.h"
#include "meta/Decorations.h"
#include "meta/Layouts.h"
#include "meta/map/LevelHandler.h"
#include "meta/map/LevelSceneHandler.h"
#include "meta/map/MapDaylight.h"
#include "meta/map/MapPath.h"
#include "ui/animation/AnimateFadeScale.h"
#include "ui/animation/AnimateUpDown.h"
#include "ui/kit/Kit.h"
#include "ui/scroll/Kit2dUIScrollableArea.h"

namespace {

// Enough for any window of 30 levels at 18 to a page: one that begins at level 17 ends with level
// 46, on the third page.
constexpr int kMovingPages = 3;
constexpr Vec2 kPadPlace{0, -0.62f};
constexpr Vec2 kBubblePlace{0, -0.24f};

void AddPad(const Panel& look) {
    look.Image("pad", "map_pad", Vec3(kPadPlace, 0.1f), 0.94f);
}

Panel AddHighlight(const Panel& button) {
    const Panel highlight = button.Group("curEffect", Vec3(kBubblePlace, 0.05f));
    highlight.Rays("rays", {}, 4.2f);
    auto& ripple = highlight.Icon("ripple", "fx_ring", {}, 1.4f).Owner().Add<AnimateFadeScale>();
    ripple.duration = 1.4f;
    return highlight;
}

// Builds every look of a button at once, plain, unlocked, box, highlight and marker, and gives
// LevelHandler the references, so that a button can change its level without new nodes.
LevelHandler& AddLevelButton(const Panel& path, int index) {
    const KitButton button = path.BareButton(fmt::format("level{}", index), {}, Vec2(1.9f));
    // The touch box is moved down onto the bubble, since the button's origin lies above it.
    button.Sends(button, "OnClick_Self").Box().center = {kBubblePlace, 0};
    auto& level = button.node.Add<LevelHandler>();

    const Panel plain = button.Group("lock");
    AddPad(plain);
    plain.Image("bubble", "map_closed_bubble", kBubblePlace, 1.08f);
    level.lockObj = plain;

    // Slightly in front of the plain bubble and wider, 1.38 against 1.08, so it hides that one
    // completely.
    level.btnSprite = button.Image("unlock", "bbl_green", Vec3(kBubblePlace, -0.02f), 1.38f);
    level.unlockObj = level.btnSprite->Owner();

    const Panel box = button.Group("box");
    AddPad(box);
    box.Icon("gift", "map_gift_bubble", {0, -0.04f}, 1.9f);
    level.box = box;

    level.curEffect = AddHighlight(button);
    level.levelnum =
        button.Text("levelnum", "", {}, TextStyle::Title, {.width = 1.2f, .outline = Color::Hex(0x27224f)});

    for (int i = 0; i < 3; ++i) {
        // Side runs over -1, 0 and 1. The outer stars sit at height -0.92 and tilt by 16 degrees,
        // the middle one hangs lower at -1.08 and stays upright.
        const auto side = static_cast<float>(i - 1);
        const Place place{0.56f * side, -1.08f + 0.16f * std::abs(side), -0.2f};
        Node& star = button.Icon(fmt::format("star{}", i), "ui_star", place, 0.64f).Owner();
        star.SetLocalRotation(16 * side);
        level.star.emplace_back(star);
    }

    const Panel marker = button.Group("me", {0, 0.25f, -0.4f});
    marker.node.Add<AnimateUpDown>().duration = 0.6f;
    marker.Image("duckling", "map_duckling", {}, 1.15f);
    level.medal = marker.Icon("medal", "medal_bronze_hanging", {-0.78f, 0.48f}, 1.15f);
    level.me = marker;

    // Stays hidden until UpdateLevel() lends the button to a level.
    button.node.SetActive(false);
    return level;
}

Panel AddMapEnd(const Panel& path) {
    const Panel end = path.Group("comingsoon");
    end.Image("mist", "map_mist");
    end.Icon("mother", "img_momduck", {0, 1.05f}, 2.4f).Owner().Add<AnimateUpDown>();
    end.Ribbon("sign", "Coming soon!", {0, -0.5f}, 6.2f, Tone::Purple);
    return end;
}

}  // namespace

void BuildLevelScene(Node& root) {
    const Member screen(root);
    const Vec2 view = screen.cam.ViewSize();
    auto& map = screen.Handler<LevelSceneHandler>();

    map.bg1 = screen.Background(Director::spriteNames[0], 5);
    // Must lie nearer than bg1, at 4.9 against 5, because the handler fades this one in over the
    // other.
    map.bg2 = screen.Background(Director::spriteNames[0], 4.9f);
    map.bg1->Owner().SetName("bg1");
    map.bg2->Owner().SetName("bg2");

    // A list runs downwards and the map upwards, so the list hangs mirrored from the bottom edge and its content is
    // mirrored back.
    const ScrollList list = screen.Scroll("scroll", {0, -view.y / 2}, view);
    list.area.Owner().SetLocalScale({1, -1, 1});
    list.content.node.SetLocalScale({1, -1, 1});
    list.area.limitScrollRange = true;
    list.area.OnScroll.Subscribe(map, [&map](Kit2dUIScrollableArea&) { map.OnScroll(); });
    map.scroll = list.area;

    auto& daylight = root.Add<MapDaylight>();
    daylight.oldSky = map.bg1;
    daylight.sky = map.bg2;
    for (int i = 0; i < kMovingPages; ++i) {
        map.levelLines.emplace_back(MapPage::Build(list.content.Group(fmt::format("line{}", i))));
    }
    // The page below the first level stays where it is. It is kept out of levelLines, as
    // UpdateLevel() would move it along with the others.
    MapPage& trailhead = MapPage::Build(list.content.Group("trailhead"));
    trailhead.Show(-1);
    // A copy, so adding the trailhead for the light does not add it to the handler's moving pages.
    daylight.pages = map.levelLines;
    daylight.pages.emplace_back(trailhead);

    // The count has to match the window: UpdateLevel() takes a button from this pool for each
    // level in it.
    for (int i = 0; i < MapPath::kWindowSize; ++i) map.objLevels.emplace_back(AddLevelButton(list.content, i));
    map.comingsoon = AddMapEnd(list.content);
    Decorations::AddFireflies(screen, view, -4);

    map.levelCurtain = screen.Backdrop(Palette::kBackdrop, -10).Owner();
    map.levelCurtain->SetName("levelCurtain");
    map.levelCurtain->SetActive(false);
}
