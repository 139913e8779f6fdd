#pragma once

#include "engine/Vocabulary.h"

// Measures the main camera's view, in world units, for layouts built around a standard height and a banner at the
// bottom.
class TindleBannerAnchor {
public:
    static Vec2 GetScreenSize2();
    // The bottom edge of the view. It is measured once for the run.
    static float GetBannerPositionY();
    // The view's width, and its height down to GetBannerPositionY().
    static Vec2 GetScreenSize();

    // These set only the local y.
    static void SetBottomPosition(Node& bottom);
    static void SetTopPosition(Node& top);

    // The largest step below the original one that divides the band between the two masks evenly.
    static float GetWidgetInterval(const Node& topMask, const Node& bottomMask, float originalwidgetInterval);

    static inline bool isSet = false;
    static inline Vec2 totalpoint{0};
    // The banner's top edge, measured from the bottom of the view.
    static inline float bannerHeightToWorldPointY = 0;
    static inline float standardScreenY = 20;
};
