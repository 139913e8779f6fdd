/*
 * Keeps downloaded media on disk under names derived from their ids, so that a file once written
 * is found again without a request. CoFetch yields a path, and CoLoadTexture turns such a path
 * into a texture.
 */
#include "services/promotion/MediaCache.h"

#include "device/Device.h"
#include "engine/Vocabulary.h"
#include "engine/storage/Files.h"
#include "services/online/Base64.h"
#include "services/online/Md5.h"

namespace Quentara::MediaCache {
namespace {

// Leaves room below the usual limit of 255 for an extension and a temporary suffix.
constexpr std::size_t kLongestStem = 232;
constexpr int kBlankSize = 100;

std::string ExtensionOf(std::string_view address) {
    for (const char* extension : {".mp4", ".png", ".jpg"}) {
        if (address.ends_with(extension)) return extension;
    }
    return {};
}

}  // namespace

std::string FileName(const std::string& fileID) {
    // Base64 may contain a slash, which would split the name into folders. An id of 174 bytes
    // gives 232 characters and is kept; a longer one is replaced by its hash. The extension is
    // added in both cases, because StoreManager tells a video by it.
    const std::string stem = text::Replace(Base64::Encode(fileID), "/", "_");
    return (stem.size() > kLongestStem ? Md5(fileID) : stem) + ExtensionOf(fileID);
}

Routine CoFetch(std::string url, std::string fileID, std::function<void(const std::string&)> callback) {
    device::Device& device = device::Device::Get();
    const std::filesystem::path path = std::filesystem::absolute(device.launch.dataDir / FileName(fileID));
    // A file already there is used whatever `url` is; the address matters just for the first
    // download.
    if (!std::filesystem::is_regular_file(path)) {
        if (!device::IsWebAddress(url)) co_return;
        const auto request = device.web->Get(url);
        co_await Until([request] { return request->isDone; });
        if (!request->error.empty()) co_return;
        if (!engine::WriteFile(path, request->body)) co_return Log::Warning("Cannot write " + path.string());
    }
    if (callback) callback(path.string());
}

Routine CoLoadTexture(std::string path, std::function<void(std::shared_ptr<engine::Texture>)> callback) {
    co_await NextFrame();
    std::optional<engine::Image> image = engine::Image::Decode(engine::ReadFile(path).value_or(""));
    if (!image) {
        Log::Warning("Not a picture: " + path);
        // The callback gets a texture even now, so views may read its size without a null test.
        image = engine::Image::Filled(kBlankSize, kBlankSize, Color::Clear());
    }
    if (callback) callback(std::make_shared<engine::Texture>(std::move(*image)));
}

}  // namespace Quentara::MediaCache
