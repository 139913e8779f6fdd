/*
 * Builds the rows that say what each tutorial looks like and finds the one for a level and step. A
 * few makers fill in what tutorials of one kind share, and MakeTable lists the rows by rising
 * level. Two tables are built from it, each at its first use, and they differ only in the level
 * that introduces bricks. GetTutorial searches the first of them, and its result points into that
 * table, so it stays valid for the whole run.
 */
#include "playscene/tutorial/TutorialInfo.h"

#include <algorithm>
#include <utility>

namespace {

using Tutorial = TutorialInfo::Tutorial;

// A finger sweeps over the undimmed board while the aim follows it.
Tutorial Guide(int num, const char* arrowType, const char* message) {
    // The step stays 0, so these show at level start. With no arrow direction given, only the
    // finger shows, and the two arrow types choose between the popup's two sweeps.
    return {.num = num,
            .message = message,
            .arrowType = arrowType,
            .isFinger = true,
            .maskSize = 2,
            .isShowBg = false,
            .posY = 5.5f};
}

// One control stands out of the dimmed screen.
Tutorial Spotlight(int num, int step, const char* arrowType, ArrowDirection arrow, int maskSize, const char* message) {
    // `isShowBg` keeps its default of true, which gives the mask a curtain to cut through. A
    // direction of None leaves out the arrow but not the hole.
    return {.num = num,
            .step = step,
            .message = message,
            .arrowType = arrowType,
            .arrowDirection = arrow,
            .isMask = true,
            .maskSize = maskSize,
            .posY = 2};
}

// Some bubbles of the board stand out of the dimmed screen.
Tutorial Cells(int num, std::vector<Point> points, const char* message) {
    // Each point becomes one target and so one hole, as far as the popup has masks for them. No
    // arrow or finger is set, so the holes alone do the pointing.
    return {.num = num,
            .message = message,
            .arrowType = "point",
            .points = std::move(points),
            .isMask = true,
            .maskSize = 2,
            .posY = -2};
}

// The arrow type stays "null" and there is no mask, so a card has neither target nor hole.
Tutorial Card(int num, const char* sprite, const char* message) {
    return {.num = num, .popupType = "full", .spriteName = sprite, .title = "Check It!", .message = message};
}

// Shown when the level start tutorial of an unlock level closes, hence the step of its own. The
// arrow type only picks a target here: with no direction, mask or finger, nothing is drawn at it.
Tutorial ItemCard(int num, const char* sprite, const char* arrowType, const char* message) {
    Tutorial row = Card(num, sprite, message);
    row.step = TutorialInfo::kStepNewItem;
    row.title = "New item!";
    row.arrowType = arrowType;
    return row;
}

// Level and step together must be unique, because the search stops at the first match. A
// `brickLevel` of 19, for example, would hide the brick card behind the Lightning row of step 0.
std::vector<Tutorial> MakeTable(int brickLevel) {
    using enum ArrowDirection;
    Tutorial box = Spotlight(1, TutorialInfo::kStepLevelClearBox, "starbox", LeftUp, 3, "Tap to open the\nVivra Box!");
    box.posY = 3;
    // With no arrow and the finger switched on, the popup shows its pulsing finger over the
    // control.
    Tutorial swap = Spotlight(3, 0, "switch", None, 4, "Tap here to switch\nbubbles!");
    swap.isFinger = true;

    // The bare step numbers are those of TutorialInfo: 2 for a charged bomb, 4 for a charged
    // rocket and 6 for the item reminder.
    return {
        Guide(1, "guide", "Drag to aim,\nRelease to shoot!"),
        box,
        Guide(2, "guide2", "Bounce off walls\nto drop bubbles!"),
        swap,
        Card(4, "img_tuto_waterbomb", "When Water Bombs popped,\nthey explode surrounding\nbubbles."),
        Cells(5, {{5, 6}, {1, 11}, {8, 11}}, "Save Rubber Ducks\nby popping same bubbles!"),
        Spotlight(7, 0, "bomb", Down, 3, "If you dropped\n20+ bubbles,\nyou can get the Bomb!"),
        Spotlight(7, 2, "shooter", None, 3, "Bomb explodes\nnearby bubbles!"),
        Cells(10, {{9, 10}}, "Save a Mom Duck\nby popping bubbles\naround it!"),
        Spotlight(11, 0, "rocket", Down, 3, "If you popped 7 times\nin a row,\nyou can get the Rocket!"),
        Spotlight(11, 4, "shooter", None, 3, "Rocket blasts\neverything in its way"),
        Card(12, "img_tuto_copybubble", "White Bubbles copy\nthe color of nearby matches."),
        Spotlight(14, 0, "rainbow", Down, 2, "Rainbow is unlocked.\nUnlimited use\non this level only."),
        ItemCard(14, "img_tuto_rainbow", "null", "Rainbow Bubbles can be\nmatched with any color!"),
        Spotlight(14, 6, "rainbow", Down, 2, "Don't forget\nto use the item!"),
        Card(17, "img_tuto_ball", "Hit Balls with any bubble\nto break them."),
        Spotlight(19, 0, "lightning", Down, 2, "Lightning is unlocked.\nUnlimited use\non this level only."),
        ItemCard(19, "img_tuto_lightning", "lightning", "Lightning Bubbles remove\na row of bubbles!"),
        Spotlight(19, 6, "lightning", Down, 2, "Don't forget\nto use the item!"),
        Card(brickLevel, "img_tuto_brick", "Bricks can't be popped.\nTry to drop them!"),
        Card(31, "img_tuto_rope", "Ropes can hold up other\nbubbles. Pop the center\nbubble of the Rope!"),
        Card(51, "img_tuto_spike", "Pink Spikes will pop\nany unmatched bubbles\nthat touch them."),
        Card(71, "img_tuto_fusionbubble", "Fusion Bubbles must be\nmatched twice."),
        Card(91, "img_tuto_honey", "Honey can be removed\nwith the same color."),
        Card(111, "img_tuto_sleepyspike",
             "When Sleepy Spikes awoke,\nthey pop any unmatched\nbubbles that touch them."),
        Card(131, "img_tuto_morphbubble", "Morph Bubbles change\ncolor every move."),
        Card(151, "img_tuto_toad", "When Toads closed their\nmouth, you can't match."),
        Card(171, "img_tuto_leaves", "Hit or match around Leaves\nto reveal what's behind."),
        Card(191, "img_tuto_wing", "When Wings dropped,\nthey fly to another place.\nTry to pop them!"),
        Card(211, "img_tuto_balloon", "Avoid hitting the Balloons\nwhen they have -1 on it."),
        Card(231, "img_tuto_honeybee", "Honeybees will cover bubbles\nwith Honey every move."),
        Card(251, "img_tuto_pinatas", "Hit Pinatas with any bubble\nto weaken and break them!"),
        Card(271, "img_tuto_ladybugs", "Ladybugs will cover bubbles\nwith Leaves every move."),
    };
}

}  // namespace

// Level 7 at step 2 gives the row about the Bomb's explosion, while level 7 at step 1 matches
// nothing and gives null. Bricks are found at level 22 here, not 21.
const Tutorial* TutorialInfo::GetTutorial(int num, int step) {
    const auto& table = TutorialsA();
    const auto row = std::ranges::find_if(table, [&](const Tutorial& t) { return t.num == num && t.step == step; });
    return row == table.end() ? nullptr : &*row;
}

const std::vector<Tutorial>& TutorialInfo::TutorialsA() {
    // Built once and const from then on, so the row pointers that GetTutorial hands out, also
    // those held by popup callbacks, never dangle.
    static const std::vector<Tutorial> table = MakeTable(22);
    return table;
}

const std::vector<Tutorial>& TutorialInfo::TutorialsB() {
    static const std::vector<Tutorial> table = MakeTable(21);
    return table;
}
