#pragma once

// The box that every Common::STAR_COLLECT_COUNT stars fill.
namespace StarBox {

struct Filling {
    float progressPercent;  // Exactly 100 when the box is full.
    int remainder;          // Stars carried over into the next box.
};

// `counted` is the star total at the last clear that added stars; `total` includes the `added` ones.
Filling Fill(int counted, int added, int total);

// The coins of the box that is filled at that star total. Later boxes draw theirs at random.
int DrawReward(int total);

}  // namespace StarBox
