/*
 * Checks the shipped levels against the tutorial cards: a bubble type may not appear on a level
 * before the one whose card explains it, and must appear on that level. CardTypes links a card's
 * picture to its types, ShippedTypes reads the level files into sets of types by level number, and
 * the test compares both with the rows of TutorialsA.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "app/BuildInfo.h"
#include "board/bubble/BubbleType.h"
#include "data/json/JsonReader.h"
#include "data/levels/Level.h"
#include "engine/storage/Files.h"
#include "playscene/tutorial/TutorialInfo.h"

namespace {

using enum BubbleType;

// The bubble types that a card brings in, by the card's picture.
const std::map<std::string, std::vector<BubbleType>>& CardTypes() {
    // Static, so that each call returns the same map: the test compares an iterator from one call
    // with the end from another. Where a picture has two types, its level must show both.
    static const std::map<std::string, std::vector<BubbleType>> types{
        {"img_tuto_waterbomb", {WaterBomb}},
        {"img_tuto_copybubble", {Copy}},
        {"img_tuto_ball", {Beachball}},
        {"img_tuto_brick", {Lego}},
        {"img_tuto_rope", {Rope}},
        {"img_tuto_spike", {Spike}},
        {"img_tuto_fusionbubble", {Fusion}},
        {"img_tuto_honey", {Honey}},
        {"img_tuto_sleepyspike", {SpikeEnable, SpikeDisable}},
        {"img_tuto_morphbubble", {Morph}},
        {"img_tuto_toad", {FrogOpen, FrogClose}},
        {"img_tuto_leaves", {Leaves}},
        {"img_tuto_wing", {Wing}},
        {"img_tuto_balloon", {PlusTurn, MinusTurn}},
        {"img_tuto_honeybee", {Bee}},
        {"img_tuto_pinatas", {Pinata}},
        {"img_tuto_ladybugs", {Ladybird}},
    };
    return types;
}

// Every type on each shipped level of the main data set, bubbles, covers and creators alike, by level number.
std::map<int, std::set<BubbleType>> ShippedTypes() {
    std::map<int, std::set<BubbleType>> levels;
    const auto folder = std::filesystem::path(BuildInfo::kAssetsDir) / "Data/text/MASTER/split";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const auto level = JsonReader::Deserialize<Data::Level>(engine::ReadFile(file.path()).value());
        // The file's name has to begin with the level number, as std::stoi throws otherwise.
        std::set<BubbleType>& types = levels[std::stoi(file.path().stem().string())];
        for (const auto* layer : {&level.bubbles, &level.covers, &level.creators}) {
            for (const Data::Bubble& bubble : *layer) types.insert(static_cast<BubbleType>(bubble.t));
        }
    }
    return levels;
}

TEST(LevelCards, NoShippedLevelShowsABubbleBeforeItsCardAndEachCardsLevelShowsIt) {
    const std::map<int, std::set<BubbleType>> levels = ShippedTypes();
    // With levels missing, the search for early bubbles would pass without having looked, so the
    // test stops here.
    ASSERT_GE(levels.size(), 290u);
    int cards = 0;
    for (const TutorialInfo::Tutorial& tutorial : TutorialInfo::TutorialsA()) {
        const auto card = CardTypes().find(tutorial.spriteName);
        if (card == CardTypes().end()) continue;
        ++cards;
        for (const BubbleType type : card->second) {
            EXPECT_TRUE(levels.at(tutorial.num).contains(type))
                << "level " << tutorial.num << " has the card but no " << ToString(type);
            for (const auto& [number, types] : levels) {
                // The map is sorted by level number, so no earlier level can follow.
                if (number >= tutorial.num) break;
                EXPECT_FALSE(types.contains(type))
                    << "level " << number << " shows " << ToString(type) << " before its card at " << tutorial.num;
            }
        }
    }
    // Falls short when a picture in CardTypes matches no tutorial row, which the loop alone would
    // pass over.
    EXPECT_EQ(cards, std::ssize(CardTypes()));
}

}  // namespace
