// A coin counter on the screen. Every counter in sight shows one number: while a popup shows its own counter, the
// newest such counter leads and the others, dimmed beneath it, show what it shows, in the same frame. With none, each
// shows the wallet's coins.
#pragma once

#include <vector>

#include "engine/Vocabulary.h"

class CoinReadout : public Component {
public:
    Ref<Label> count;
    // A popup's own counter leads while it is the newest; the map overlay's only follows.
    bool canLead = true;
    // False while the counter shows something other than coins (a booster won on the lucky spin).
    bool isCoins = true;

    // The counter whose number all others show, or null.
    static CoinReadout* Leader();
    // The counter that shows this label, or null.
    static CoinReadout* Of(const Label& label);
    // After the leader's label has changed: every other counter shows the same.
    static void Spread(const Label& label);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // In the order in which they came into sight.
    static std::vector<Ref<CoinReadout>>& InSight();
    // Gives every counter the number of the leader, or of the wallet where none leads.
    static void Settle();
};
