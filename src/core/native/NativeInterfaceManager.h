/*
 * Passes what the Java listener reports on to game code as engine events. Each method raises one
 * event with its argument unchanged, and the class keeps no result itself, so a subscriber that
 * needs a file path or a button name later has to store it.
 */
#pragma once

#include <string>

#include "engine/base/Event.h"

namespace Tarnwell::Native {

// The game's end of the Android plug-in's listener interface: each Java callback raises its event.
class NativeInterfaceManager {
public:
    static constexpr const char* kJavaInterface = "com.tarnwell.tarnwellext.NativeInterfaceListener";

    engine::Event<const std::string&> onAlertButtonClicked;
    engine::Event<> onAlertButtonCanceled;
    // True means that the share was canceled, since showShareClosed hands its flag on as it is.
    engine::Event<bool> onShareClosed;
    engine::Event<const std::string&> onTakePhotoSucceeded;
    engine::Event<> onTakePhotoCanceled;
    engine::Event<const std::string&> onSelectAlbumSucceeded;
    engine::Event<> onSelectAlbumCanceled;
    engine::Event<int> onPermissionGranted;

    void alertButtonClicked(const std::string& button) const { onAlertButtonClicked(button); }
    void alertButtonCanceled() const { onAlertButtonCanceled(); }
    void showShareClosed(bool isCanceled) const { onShareClosed(isCanceled); }
    void takePhotoSucceeded(const std::string& filePath) const { onTakePhotoSucceeded(filePath); }
    void takePhotoCanceled() const { onTakePhotoCanceled(); }
    void selectAlbumSucceeded(const std::string& filePath) const { onSelectAlbumSucceeded(filePath); }
    void selectAlbumCanceled() const { onSelectAlbumCanceled(); }
    // Differs from the event it raises only in the case of the first letter.
    void OnPermissionGranted(int granted) const { onPermissionGranted(granted); }
};

}  // namespace Tarnwell::Native
