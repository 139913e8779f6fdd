#include "meta/spin/PrizeWheel.h"

#include "engine/Vocabulary.h"

namespace PrizeWheel {

const Weights& WeightsFor(int coins) {
    constexpr int kWellOff = 100;
    return probByCoin[coins >= kWellOff ? 1 : 0];
}

float TurnBetween(float from, float to) {
    const float shortest = AngleBetween(from, to);
    return shortest + (shortest >= 0 ? 360.0f : 720.0f);
}

}  // namespace PrizeWheel
