/*
 * Publishes the most recently constructed device through a file-level pointer, which the
 * destructor clears; without a device `Get` throws, while `Find` gives null.
 */
#include "device/Device.h"

#include "engine/base/Error.h"

namespace device {
namespace {

Device* current = nullptr;

}  // namespace

Device::Device(LaunchOptions launch, DeviceConfig config) : launch(std::move(launch)), config(std::move(config)) {
    current = this;
}

Device::~Device() {
    current = nullptr;
}

Device* Device::Find() {
    return current;
}

Device& Device::Get() {
    if (!current) throw engine::Error("There is no device");
    return *current;
}

}  // namespace device
