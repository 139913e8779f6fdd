/*
 * Turns the device's orientation settings into one portrait or landscape state for the process.
 * OnFrame compares the wanted state with the stored one; a difference is stored at once, and a
 * coroutine then sets the camera's resolution, waits for the screen to take the matching shape and
 * announces the change a frame later.
 */
#include "ui/fit/OrientationObserver.h"

#include "device/Device.h"
#include "services/diagnostics/Debugger.h"
#include "ui/scene/Scene.h"

using enum ScreenOrientation;

void OrientationObserver::OrientationLock(bool isLock) {
    if (androidLock && !isLock) return;
    DeviceRotation::toPortrait = DeviceRotation::toPortraitUpsideDown = !isLock;
    DeviceRotation::toLandscapeLeft = DeviceRotation::toLandscapeRight = !isLock;
    if (!isLock) DeviceRotation::orientation = AutoRotation;
}

void OrientationObserver::UpdateCamResolution(ScreenOrientation wanted) {
    Camera* camera = Camera::Main();
    Debugger::Assert(camera != nullptr);
    // Any other orientation, such as AutoRotation on waking, leaves the resolution as it is.
    if (camera && wanted == Portrait) camera->nativeResolution = {640, 960};
    if (camera && wanted == LandscapeLeft) camera->nativeResolution = {960, 640};
}

void OrientationObserver::UpdateAndroidScreenLock() {
    const bool isLocked =
        device::Device::Get().java->Call("com.tarnwell.tarnwellext.tarnwellext", "isRotationLock").As<bool>();
    // The new lock state has to be stored before OrientationLock runs, as that refuses to unlock
    // while androidLock is still true.
    if (std::exchange(androidLock, isLocked) == isLocked) return;
    OrientationLock(isLocked);
    if (isLocked && orientation != Portrait) {
        DeviceRotation::orientation = Portrait;
        setOrientation(Portrait);
    }
}

void OrientationObserver::OnWake() {
    orientation = DeviceRotation::orientation;
    UpdateCamResolution(orientation);
    UpdateAndroidScreenLock();
}

void OrientationObserver::OnFrame() {
    const ScreenOrientation wanted = IsPortrate() ? Portrait : LandscapeLeft;
    if (orientation != wanted) setOrientation(wanted);
}

void OrientationObserver::setOrientation(ScreenOrientation wanted) {
    // Stored before the coroutine starts waiting, so that the next OnFrame finds no difference and
    // does not start a second one.
    orientation = wanted;
    Start(checkOrientationComplete(wanted));
}

Routine OrientationObserver::checkOrientationComplete(ScreenOrientation wanted) {
    UpdateCamResolution(wanted);
    co_await Until([wanted] { return wanted == Portrait ? Screen::Aspect() < 1 : Screen::Aspect() > 1; });
    co_await NextFrame();
    onChange(wanted);
    Scene::SendMessage<IHandlerBase>("OnOrientationChanged", wanted, Delivery::Optional);
}
