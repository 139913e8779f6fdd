/*
 * Builds a page of the stream once and then redresses it for whatever page number it is given.
 * Build() makes one sprite per entry of kSpots, without a picture; Show() moves the page and
 * chooses the pictures from the page number alone, so nothing has to be stored per page. The two
 * are tied by index: sprite i always stands on spot i.
 */
#include "meta/map/MapPage.h"

#include <span>

#include "meta/map/MapPath.h"

namespace {

enum class Kind { Landmark, Tree, Creature, Plant, Reeds };

struct Spot {
    Kind kind;
    Vec2 position;
    float scale;
};

// From back to front, clear of the stream and the level buttons.
constexpr Spot kSpots[] = {
    {Kind::Tree, {-5.7f, 19.0f}, 1.0f},     {Kind::Tree, {6.2f, 18.2f}, 1.05f},
    {Kind::Plant, {-0.2f, 19.0f}, 0.8f},    {Kind::Landmark, {2.9f, 17.75f}, 0.9f},
    {Kind::Plant, {1.0f, 17.95f}, 0.75f},   {Kind::Tree, {4.9f, 17.0f}, 0.95f},
    {Kind::Tree, {-4.3f, 16.3f}, 1.05f},    {Kind::Tree, {-6.1f, 15.6f}, 1.0f},
    {Kind::Creature, {-2.6f, 15.1f}, 1.0f}, {Kind::Plant, {-4.6f, 14.9f}, 0.9f},
    {Kind::Reeds, {-1.2f, 14.95f}, 0.7f},   {Kind::Plant, {6.0f, 14.4f}, 1.0f},
    {Kind::Plant, {-6.1f, 12.6f}, 1.0f},    {Kind::Tree, {5.7f, 11.2f}, 1.0f},
    {Kind::Plant, {3.9f, 11.3f}, 0.9f},     {Kind::Tree, {-5.7f, 9.3f}, 1.05f},
    {Kind::Reeds, {-4.8f, 10.9f}, 0.8f},    {Kind::Creature, {-4.0f, 9.5f}, 0.9f},
    {Kind::Plant, {-2.6f, 9.1f}, 0.65f},    {Kind::Plant, {-5.2f, 8.1f}, 0.9f},
    {Kind::Tree, {6.0f, 7.6f}, 1.0f},       {Kind::Creature, {4.5f, 7.0f}, 0.95f},
    {Kind::Plant, {3.1f, 6.0f}, 0.8f},      {Kind::Reeds, {5.2f, 5.2f}, 0.85f},
    {Kind::Tree, {-6.0f, 4.4f}, 1.0f},      {Kind::Plant, {-1.0f, 2.75f}, 0.7f},
    {Kind::Plant, {6.1f, 3.6f}, 1.0f},      {Kind::Landmark, {-4.3f, 1.8f}, 0.9f},
    {Kind::Plant, {-2.5f, 2.2f}, 0.8f},     {Kind::Tree, {-6.2f, 1.3f}, 0.9f},
    {Kind::Tree, {5.4f, 0.6f}, 1.0f},       {Kind::Reeds, {4.2f, 0.05f}, 0.75f},
    {Kind::Plant, {-4.4f, 0.2f}, 0.9f},
};

// Height of page 0's origin on the map; the other pages follow in steps of padY.
constexpr float kFirstPageY = 2.5f;

constexpr const char* kLandmarks[] = {"map_cottage", "map_willow", "map_mill", "map_tent", "map_apple"};
constexpr const char* kCreatures[] = {"map_frog", "map_lantern", "map_snail", "map_hive"};
constexpr const char* kPlants[] = {"map_flowers", "map_berry_bush", "map_toadstools", "map_rose_bush", "map_rocks"};
// The woods change from page to page.
constexpr const char* kWoods[][3] = {
    {"map_oak", "map_blossom", "map_willow"},    {"map_fir", "map_oak", "map_fir"},
    {"map_blossom", "map_apple", "map_blossom"}, {"map_maple", "map_fir", "map_maple"},
    {"map_willow", "map_apple", "map_oak"},      {"map_maple", "map_oak", "map_apple"},
};

// Wraps around the list. The turn must not be negative, since the modulo is unsigned, and the list
// must not be empty.
const char* Pick(std::span<const char* const> names, int turn) {
    return names[turn % names.size()];
}

// The turn tells apart the things of one kind on a page, and the page shifts where the list
// starts. The first landmark has index 0 for page 0, 2 for page 1 and 4 for page 2, so neighbours
// differ.
const char* PictureFor(Kind kind, int page, int turn) {
    switch (kind) {
        case Kind::Landmark: return Pick(kLandmarks, turn + 2 * page);
        case Kind::Tree: return Pick(kWoods[page % std::size(kWoods)], turn + page);
        case Kind::Creature: return Pick(kCreatures, turn + page);
        case Kind::Plant: return Pick(kPlants, turn + 3 * page);
        case Kind::Reeds: break;
    }
    return "map_reeds";
}

}  // namespace

MapPage& MapPage::Build(Node& node) {
    auto& page = node.Add<MapPage>();
    page.ground = node.AddChild("ground", Vec3(0, 0, 0.5f)).Add<Sprite>("map_page");

    // Depth grows with height: a spot at 19.0 gets 0.295 and one at 1.3 gets 0.2065. All stay in
    // front of the ground at 0.5.
    for (const Spot& spot : kSpots) {
        // Lower on the page is nearer.
        const float depth = 0.2f + spot.position.y * 0.005f;
        Node& thing = node.AddChild(fmt::format("scenery{}", page.scenery.size()), Vec3(spot.position, depth));
        thing.SetLocalScale(spot.scale);
        page.scenery.push_back(thing.Add<Sprite>());
    }
    return page;
}

void MapPage::Show(int pageNumber) {
    // The map calls this on every window update, mostly with the same number, so an unchanged page
    // costs nothing.
    if (shownPage == pageNumber) return;
    shownPage = pageNumber;
    // Page 0 lands at 2.5, page 1 at 22.5 and page -1 at -17.5. The depth puts the page's origin
    // 0.2 behind the level buttons.
    Owner().SetLocalPosition(
        {0, MapPath::padY * static_cast<float>(pageNumber) + kFirstPageY, MapPath::levelPositions[0].z + 0.2f});

    // Counts each kind separately, so the second tree gets turn 1 however many plants come before
    // it.
    std::map<Kind, int> turns;
    for (std::size_t i = 0; i < scenery.size(); ++i) {
        const Kind kind = kSpots[i].kind;
        // One is added because page -1 exists, and a negative number would break the indexing in
        // PictureFor().
        scenery[i]->SetPicture(PictureFor(kind, pageNumber + 1, turns[kind]++));
    }
}

void MapPage::SetDaylight(Color light) {
    ground->SetTint(light);
    for (Sprite* thing : scenery) thing->SetTint(light);
}
