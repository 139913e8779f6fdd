/*
 * Keeps a shared list of enabled counters, oldest first, and copies one label's text and font size
 * to the others. Enabling or disabling a counter edits the list and then calls Settle, which
 * spreads the leader's label or, with no leader, fills each coin counter through CoinCounter.
 * Later changes to the leader's label reach the rest through Spread.
 */
#include "ui/kit/CoinReadout.h"

#include <algorithm>

#include "ui/kit/CoinCounter.h"

std::vector<Ref<CoinReadout>>& CoinReadout::InSight() {
    static std::vector<Ref<CoinReadout>> inSight;
    return inSight;
}

CoinReadout* CoinReadout::Leader() {
    const std::vector<Ref<CoinReadout>>& inSight = InSight();
    // The search runs from the back, so the newest counter that qualifies wins.
    const auto leader = std::ranges::find_if(inSight.rbegin(), inSight.rend(), [](const Ref<CoinReadout>& readout) {
        return readout && readout->canLead && readout->isCoins && readout->count;
    });
    return leader == inSight.rend() ? nullptr : leader->Get();
}

CoinReadout* CoinReadout::Of(const Label& label) {
    for (const Ref<CoinReadout>& readout : InSight()) {
        if (readout && readout->count.Get() == &label) return readout.Get();
    }
    return nullptr;
}

void CoinReadout::Spread(const Label& label) {
    const CoinReadout* leader = Leader();
    // A label that is not the leader's is ignored, so a follower can never overwrite the others.
    if (!leader || leader->count.Get() != &label) return;
    for (const Ref<CoinReadout>& readout : InSight()) {
        if (!readout || readout.Get() == leader || !readout->isCoins || !readout->count) continue;
        readout->count->SetText(label.Text());
        readout->count->SetFontSize(label.FontSize());
    }
}

void CoinReadout::Settle() {
    if (const CoinReadout* leader = Leader()) return Spread(*leader->count);
    for (const Ref<CoinReadout>& readout : InSight()) {
        if (readout && readout->isCoins && readout->count) CoinCounter::Show(*readout->count);
    }
}

// A counter that comes into sight keeps its number, which may be one that flying coins have yet to raise.
void CoinReadout::OnEnable() {
    std::vector<Ref<CoinReadout>>& inSight = InSight();
    // Dropping this counter's own entry first prevents a duplicate and makes a re-enabled counter
    // the newest again.
    std::erase_if(inSight, [this](const Ref<CoinReadout>& readout) { return !readout || readout.Get() == this; });
    inSight.emplace_back(this);
    Settle();
}

// The counter that leads next shows the wallet's coins, as it would once its own flight had landed.
void CoinReadout::OnDisable() {
    // This has to be asked before the erase, after which this counter can no longer be found as
    // leader.
    const bool wasLeading = Leader() == this;
    std::vector<Ref<CoinReadout>>& inSight = InSight();
    std::erase_if(inSight, [this](const Ref<CoinReadout>& readout) { return !readout || readout.Get() == this; });
    CoinReadout* next = Leader();
    if (wasLeading && next) CoinCounter::Show(*next->count);
    Settle();
}
