#pragma once

#include <vector>

#include "board/bubble/BubbleHandler.h"
#include "play/phases/GamePump.h"

// A bubble that has lost its hold, with the cover and the creator that fall with it.
struct DropEntry {
    Ref<BubbleHandler> bubble;
    BubbleList pieces;
};

// In the order of falling.
using DropMap = std::vector<DropEntry>;

// Resolves the landed shot, waits until every pop has reported, then counts the combos and lets the loose bubbles fall.
class MatchPump : public GamePump {
public:
    PUMP_STATE State() const override { return PUMP_STATE::MATCH; }
    GamePump& Next() override;
    void ResetPump() override;
    void InitPump() override;

    void SetUnlinkBubbles(DropMap drops, BubbleList wings, BubbleList covers);
    const DropMap& GetUnlinkBubbles() const { return dropBubbles; }

    // How many bubbles the shot matched.
    int matchCount = 0;

private:
    DropMap dropBubbles;
    // Loose bubbles that fly to another cell instead of falling, and their Wing covers in the same order.
    BubbleList wingBubbles;
    BubbleList wingCovers;
    bool isWait = false;
};
