/*
 * Turns star totals into the progress of a box and the coins it pays. Rewards come from a fixed
 * table until it runs out, then from a weighted draw.
 */
#include "playscene/rules/StarBox.h"

#include <array>

#include "core/Common.h"
#include "engine/Vocabulary.h"

namespace {

constexpr int kStarsPerBox = Common::STAR_COLLECT_COUNT;
constexpr std::array starBoxReward{5, 5, 10, 10, 15};
// Chances in percent, in the order of the rewards below. They must sum to 100, or a draw could run
// past the end.
constexpr std::array starBoxRandomRange{50, 30, 20};
constexpr std::array starBoxRandomReward{5, 10, 15};

}  // namespace

StarBox::Filling StarBox::Fill(int counted, int added, int total) {
    const int inBox = counted % kStarsPerBox;
    if (inBox + added >= kStarsPerBox) return {100, (counted + added) % kStarsPerBox};
    if (total % kStarsPerBox == 0) return {100, 0};
    return {static_cast<float>(total - inBox) / kStarsPerBox * 100, 0};
}

int StarBox::DrawReward(int total) {
    const std::size_t box = total / kStarsPerBox;
    if (box < starBoxReward.size()) return starBoxReward[box];

    // A draw of 85 becomes 35, then 5, which is under 20 and pays 15 coins.
    int draw = Random::Range(0, 100);
    std::size_t choice = 0;
    while (draw >= starBoxRandomRange[choice]) draw -= starBoxRandomRange[choice++];
    return starBoxRandomReward[choice];
}
