// Keeps its node above the band that is reserved for the banner at the bottom of the screen.
#pragma once

#include <vector>

#include "engine/Vocabulary.h"

class BannerAnchor : public Component {
public:
    // Between the band and the node.
    float offsetMilli = 0;

    static bool BannerActive() { return bannerActive; }
    // A change moves every shown anchor at once.
    static void SetBannerActive(bool value);

    // Places the node a frame from now.
    void UpdatePosition() { Start(CoUpdatePosition()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CoUpdatePosition();
    void Place();

    static inline bool bannerActive = true;
    static inline std::vector<Ref<BannerAnchor>> bannerAnchors;
};
