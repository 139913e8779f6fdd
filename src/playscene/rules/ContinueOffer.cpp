/*
 * Chooses the continue on offer and its price from the continues already taken and the level.
 */
#include "playscene/rules/ContinueOffer.h"

#include <array>

namespace {

constexpr std::array itemPriceArr{150, 200, 300};
constexpr int kFirstPaidLevel = 20;
constexpr int kLastLevelWithoutItems = 10;

}  // namespace

ContinueOffer ContinueOffer::For(int continuesTaken, int levelNumber) {
    using enum ContinueResult;
    if (continuesTaken == 0) {
        // As levelNumber is 0-based, the levels titled 1 to 20 get their first continue free.
        if (levelNumber < kFirstPaidLevel) return {.result = ADDFIVEMOVE};
        return {.result = ADDFIVEMOVE, .price = itemPriceArr[0], .allowsVideo = true};
    }
    // Up to levelNumber 10, repeats stay at 150 without items.
    if (levelNumber <= kLastLevelWithoutItems) return {.result = ADDFIVEMOVE, .price = itemPriceArr[0]};
    if (continuesTaken == 1) return {.result = ADDFIVEMOVEBOMB, .price = itemPriceArr[1]};
    return {.result = ADDFIVEMOVEBOMBROCKET, .price = itemPriceArr[2]};
}
