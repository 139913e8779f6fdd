#include "device/desktop/StateFile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace device {

void ReadStateFile(const std::filesystem::path& file, const std::function<void(const nlohmann::json&)>& read) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) return;
    try {
        read(nlohmann::json::parse(*text));
    } catch (const std::exception& error) {
        const std::string aside = file.string() + ".unreadable";
        std::error_code ignored;
        std::filesystem::rename(file, aside, ignored);
        engine::Log::Warning(fmt::format("{} cannot be read and is now {}: {}", file.string(), aside, error.what()));
    }
}

bool WriteStateFile(const std::filesystem::path& file, const nlohmann::json& state) {
    const bool isWritten = engine::WriteFile(file, state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!isWritten) engine::Log::Error("Cannot write " + file.string());
    return isWritten;
}

}  // namespace device
