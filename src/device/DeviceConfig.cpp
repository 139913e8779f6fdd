/*
 * Turns a JSON description of the device into a `DeviceConfig`. `Load` checks the size before
 * reading, parses the text, then hands each top-level member to `ReadMember`, which overwrites one
 * default and leaves the rest standing. What it refuses ends as an `engine::Error` that starts
 * with the file's path and names at most a key or a byte position, not a value.
 */
#include "device/DeviceConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/storage/Files.h"

namespace device {
namespace {

using Json = nlohmann::ordered_json;

// Keeps a string without its quotes and anything else as JSON text: `{"a": "5", "b": 5, "c": [1,
// 2]}` gives `5`, `5` and `[1,2]`. If `object` is not a JSON object, `get_ref` throws, and `Load`
// reports the member's key.
DeviceConfig::Table ReadTable(const Json& object) {
    DeviceConfig::Table table;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>())
        table[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return table;
}

bool ReadMember(DeviceConfig& config, const std::string& key, const Json& value) {
    if (key == "country") {
        value.get_to(config.country);
    } else if (key == "language") {
        value.get_to(config.language);
    } else if (key == "online") {
        value.get_to(config.online);
    } else if (key == "remoteSettings") {
        config.remoteSettings = ReadTable(value);
    } else if (key == "hosts") {
        config.hosts = ReadTable(value);
    } else if (key == "settings") {
        config.settings = ReadTable(value);
    } else if (key == "failures") {
        for (const std::string& service : value.get<std::vector<std::string>>()) config.failures.insert(service);
    } else {
        // Lets `Load` refuse a misspelt member instead of silently keeping its default.
        return false;
    }
    return true;
}

}  // namespace

// The parser's own messages quote the file, which may hold the cipher key, so they are never passed on.
DeviceConfig DeviceConfig::Load(const std::filesystem::path& file) {
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return {};
    // Far more than any description of a device needs, and little enough to read at once.
    constexpr std::uintmax_t kMostBytes = 1 << 20;
    const auto refuse = [&](const std::string& reason) { return engine::Error(file.string() + " " + reason); };
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
    // A failed size query does not refuse the file here; the read below decides.
    if (!sizeError && size > kMostBytes) throw refuse("is larger than 1 MB");
    const auto text = engine::ReadFile(file);
    if (!text) throw refuse("cannot be read");

    Json document;
    try {
        document = Json::parse(*text);
    } catch (const Json::parse_error& error) {
        throw refuse(fmt::format("is not valid JSON (at byte {})", error.byte));
    } catch (const Json::exception&) {
        throw refuse("is not valid JSON");
    }
    if (!document.is_object()) throw refuse("must hold a JSON object");

    DeviceConfig config;
    for (const auto& [key, value] : document.items()) {
        try {
            if (!ReadMember(config, key, value)) throw refuse(fmt::format("has the unknown member \"{}\"", key));
        } catch (const Json::exception&) {
            throw refuse(fmt::format("has a value of the wrong type under \"{}\"", key));
        }
    }
    return config;
}

}  // namespace device
