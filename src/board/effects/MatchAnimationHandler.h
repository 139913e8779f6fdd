#pragma once

#include <array>

#include "core/pool/TWRecycler.h"
#include "engine/Vocabulary.h"

// The burst of a popped bubble (pool template "MatchAnimation"). It goes back to the pool when it is over.
class MatchAnimationHandler : public TWRecycler {
public:
    // By BubbleColor: between each bubble's body and its light, so that droplets read on both backgrounds.
    static constexpr std::array matchColors{Color::Hex(0xff5563), Color::Hex(0x66dd55), Color::Hex(0x4aaaff),
                                            Color::Hex(0xffe04d), Color::Hex(0xb76cf7), Color::Hex(0xff9c42)};

    Ref<Node> matchEffect;
    Ref<Node> rainbowEffect;
    // The parts of `matchEffect` that take the bubble's colour: its droplets and its splash.
    Ref<Particles> particle1;
    Ref<Particles> particle2;

    // Of a colour code's first colour; white when that is none.
    static Color ColorOf(int code);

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
