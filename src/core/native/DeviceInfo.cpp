/*
 * Answers from the current device's config, or from a default one when there is no device; only
 * the memory size comes from the operating system.
 */
#include "core/native/DeviceInfo.h"

#include <unistd.h>

#include "device/Device.h"

namespace DeviceInfo {
namespace {

const device::DeviceConfig& Config() {
    static const device::DeviceConfig defaults;
    // Looked up at each call, so a device created later replaces the defaults.
    const device::Device* current = device::Device::Find();
    return current ? current->config : defaults;
}

}  // namespace

std::string PlatformName() {
    return Setting("platform", "Desktop");
}

bool IsAndroid() {
    return PlatformName() == "Android";
}

std::string Model() {
    return Setting("model", "Desktop");
}

std::string OperatingSystem() {
    return Setting("operatingSystem", "Linux");
}

std::string Country() {
    return Config().country;
}

int MemoryMegabytes() {
    // Multiplied before dividing: 1048576 pages of 4096 bytes give 4096.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

bool IsOnline() {
    return Config().online;
}

std::string Setting(std::string_view name, std::string_view fallback) {
    return Config().Setting(name, fallback);
}

}  // namespace DeviceInfo
