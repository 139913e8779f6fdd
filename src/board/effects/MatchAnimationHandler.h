#pragma once

#include <array>

#include "core/pool/TWRecycler.h"
#include "engine/Vocabulary.h"

// The burst of a popped bubble (pool template "MatchAnimation"). It goes back to the pool when it is over.
class MatchAnimationHandler : public TWRecycler {
public:
    // By colour code. The burst does not apply them: the last three are not the colours of the bubbles' art.
    static constexpr std::array matchColors{Color::Hex(0xe4000c), Color::Hex(0x55e537), Color::Hex(0x1437e3),
                                            Color::Hex(0xfe9622), Color::Hex(0xfa00ac), Color::Hex(0x00b9cf)};

    Ref<Node> matchEffect;
    Ref<Node> rainbowEffect;
    // The parts of `matchEffect` that take the bubble's colour: its droplets and its splash.
    Ref<Particles> particle1;
    Ref<Particles> particle2;

    void StartAnimation(int color);
    void StartRainbowAnimation();
    // Hides both bursts. Not the recycler's Reset, which switches the node on.
    void ResetBursts();
    void Destroy();
    // Its template holds all that it shows.
    void DoDataExchange() {}

private:
    void Show(Node& burst);
};
