#pragma once

#include <string>
#include <string_view>

// What the device says about itself. A tool that runs without a device gets the answers of a plain desktop.
namespace DeviceInfo {

// "Android" on a phone whose Java side can be called, else "Desktop".
std::string PlatformName();
bool IsAndroid();
std::string Model();
std::string OperatingSystem();
std::string Country();
int MemoryMegabytes();
bool IsOnline();
// A value of the device's "settings" table.
std::string Setting(std::string_view name, std::string_view fallback = {});

}  // namespace DeviceInfo
