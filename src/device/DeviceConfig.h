// The optional `device.json` of the data folder. Every member may be left out:
//
//   {"country": "US", "language": "English", "online": true, "remoteSettings": {"key": "text, or any JSON"},
//    "hosts": {"name": "https://..."}, "settings": {"name": "text"}, "failures": ["name"]}
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace device {

struct DeviceConfig {
    using Table = std::map<std::string, std::string, std::less<>>;

    // A missing file gives the defaults. Throws engine::Error, with a message for the player, for a malformed one.
    static DeviceConfig Load(const std::filesystem::path& file);

    std::string country = "US";
    // Its English name.
    std::string language = "English";
    bool online = true;
    Table remoteSettings;
    // With none, the game contacts nobody.
    Table hosts;
    // The cipher key, the support address and the like. Never logged.
    Table settings;
    // The services that are forced to fail.
    std::set<std::string, std::less<>> failures;

    std::string RemoteSetting(std::string_view key) const { return Lookup(remoteSettings, key, {}); }
    std::string Host(std::string_view name) const { return Lookup(hosts, name, {}); }
    std::string Setting(std::string_view name, std::string_view fallback = {}) const {
        return Lookup(settings, name, fallback);
    }
    bool Fails(std::string_view service) const { return failures.contains(service); }

private:
    static std::string Lookup(const Table& table, std::string_view key, std::string_view fallback) {
        const auto found = table.find(key);
        return found != table.end() ? found->second : std::string(fallback);
    }
};

}  // namespace device
