/*
 * Holds the few operations of this bridge that need the world, the device's links or the log.
 */
#include "core/native/DummyExt.h"

#include "core/platform/Platform.h"
#include "device/Device.h"

namespace Tarnwell::Native {

float DummyExt::GetScreenDPI() {
    return Screen::kDpi;
}

void DummyExt::ApplicationQuit() {
    World::Get().RequestQuit();
}

void DummyExt::ShowWebPage(const std::string& url) {
    device::Device::Get().links->Open(url);
}

void DummyExt::SystemAlert(const std::string&, const std::string&, const std::string&,
                           const std::optional<std::string>&, Answer) {
    // The callback is dropped without being run, so no answer follows.
    Log::Error("DummyExt.SystemAlert Fail : Not Impl.");
}

void DummyExt::ChoosePhotoAlbum(PathCallback callback) {
    Log::Error("ChoosePhotoAlbum is not implemented here");
    // An empty path tells the caller that no picture came, so it is not left waiting.
    Platform::SafeCallback(callback, std::string());
}

}  // namespace Tarnwell::Native
