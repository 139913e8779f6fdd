// Tracks portrait and landscape for the whole process, keeps the main camera's design resolution in step, and tells the
// screens ("OnOrientationChanged") once the screen has taken its new shape.
#pragma once

#include "engine/Vocabulary.h"
#include "ui/fit/DeviceRotation.h"

class OrientationObserver : public Component {
public:
    static inline Event<ScreenOrientation> onChange;

    // Portrait or LandscapeLeft, after the first frame.
    static ScreenOrientation Orientation() { return orientation; }
    static bool IsPortrate() { return androidLock || DeviceRotation::IsPortrait(); }
    // The player's own rotation lock cannot be lifted from here.
    static void OrientationLock(bool isLock);
    static void UpdateCamResolution(ScreenOrientation wanted);
    void UpdateAndroidScreenLock();

protected:
    void OnWake() override;
    void OnFocus(bool /*hasFocus*/) override { UpdateAndroidScreenLock(); }

private:
    void OnFrame() override;
    void setOrientation(ScreenOrientation wanted);
    static Routine checkOrientationComplete(ScreenOrientation wanted);

    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
    static inline bool androidLock = false;
};
