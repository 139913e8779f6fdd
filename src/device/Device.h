// The device that the game runs on: its description and its services. A host makes one, after the world, and fills it.
#pragma once

#include <memory>

#include "device/Alerts.h"
#include "device/DeviceConfig.h"
#include "device/JavaBridge.h"
#include "device/LaunchOptions.h"
#include "device/Links.h"

namespace device {

class Device {
public:
    Device(LaunchOptions launch, DeviceConfig config);
    ~Device();
    static Device& Get();
    // Null in a tool that runs without one.
    static Device* Find();

    const LaunchOptions launch;
    // May change during the run, as when the network comes and goes.
    DeviceConfig config;

    std::unique_ptr<Alerts> alerts;
    std::unique_ptr<Links> links;
    std::unique_ptr<JavaBridge> java;
};

}  // namespace device
