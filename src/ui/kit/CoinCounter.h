// The behaviour of a label that shows the player's coins.
#pragma once

#include <optional>

#include "engine/Vocabulary.h"

class CoinCounter {
public:
    static int Coins();
    // The wallet's coins with thousands separators, in a font that shrinks as they grow. A counter dimmed beneath a
    // popup's own shows that one's number instead (CoinReadout), and the popup's own passes its number on.
    static void Show(Label& label);
    // The same at once and after every change of the wallet, until Unfollow.
    static void Follow(Label& label);
    static void Unfollow(Label& label);
    // Waits the second that flying coins take, then counts the label up to `goal`, or to the coins held by then. The
    // counters beneath count along.
    static Routine CoCountUp(Ref<Label> label, std::optional<int> goal = {});
    // Opens the store, and after it the free coins when the player is still short and a video is to be had.
    static void OpenStore(std::function<void()> onClosed = {});
};
