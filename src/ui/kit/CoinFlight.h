// Coins that fly, one after the other, from this node to a counter's icon.
#pragma once

#include <optional>
#include <vector>

#include "engine/Vocabulary.h"

struct CoinFlightOptions {
    // In world space; the flight's own node when left out.
    std::optional<Vec3> from;
    // How far the path bends to the left.
    float bend = 2;
    // The coins land at the depth they started from, not at the icon's.
    bool keepsDepth = false;
    int count = 5;
};

class CoinFlight : public Component {
public:
    static constexpr int kCoinCount = 5;

    std::vector<Ref<Sprite>> coins;

    // Ends, with the coins hidden again, a second after the last one has set out.
    Routine CoFly(Ref<Node> icon, CoinFlightOptions options = {});
    void Hide();
    // For a prize other than coins.
    void SetPicture(std::string_view picture);

protected:
    void OnDisable() override;
};
