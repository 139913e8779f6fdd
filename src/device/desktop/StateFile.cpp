/*
 * Keeps small JSON state files. One that cannot be used is renamed rather than left in place, so
 * the next write does not destroy it and the next run does not stumble over it again.
 */
#include "device/desktop/StateFile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/LoggedText.h"
#include "engine/storage/Files.h"

namespace device {

std::optional<std::filesystem::path> ReadStateFile(const std::filesystem::path& file,
                                                   const std::function<void(const nlohmann::json&)>& read) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) return std::nullopt;
    try {
        // `read` may have taken over part of the state before it throws; nothing here undoes that.
        read(nlohmann::json::parse(*text));
        return std::nullopt;
    } catch (const std::exception& error) {
        const std::filesystem::path aside = engine::AsideName(file);
        std::error_code moving;
        // The overload with an error code, so a failed rename does not throw out of this handler.
        std::filesystem::rename(file, aside, moving);
        if (moving) {
            engine::Log::Warning(
                fmt::format("{} cannot be read, nor moved aside: {}", file.string(), moving.message()));
            return std::nullopt;
        }
        engine::Log::Warning(fmt::format("{} cannot be read and is now {}: {}", file.string(), aside.string(),
                                         engine::LoggedText(error.what())));
        return aside;
    }
}

bool WriteStateFile(const std::filesystem::path& file, const nlohmann::json& state) {
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    const bool isWritten = engine::WriteFile(file, state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!isWritten) engine::Log::Error("Cannot write " + file.string());
    return isWritten;
}

}  // namespace device
