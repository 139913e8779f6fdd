// The device's side of the screen's orientation. A desktop's screen never turns by itself: it reports portrait, and
// keeps whatever it is told.
#pragma once

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct DeviceRotation {
    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
    // Which ways auto-rotation may turn.
    static inline bool toPortrait = true;
    static inline bool toPortraitUpsideDown = true;
    static inline bool toLandscapeLeft = false;
    static inline bool toLandscapeRight = false;

    static bool IsPortrait() {
        if (orientation == ScreenOrientation::AutoRotation) return !toLandscapeLeft && !toLandscapeRight;
        return orientation != ScreenOrientation::LandscapeLeft && orientation != ScreenOrientation::LandscapeRight;
    }
};
