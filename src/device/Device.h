// The device that the game runs on: its description and its services. A host makes one, after the world, and fills it.
#pragma once

#include <memory>

#include "device/AdNetwork.h"
#include "device/Alerts.h"
#include "device/DeviceConfig.h"
#include "device/FallbackAds.h"
#include "device/JavaBridge.h"
#include "device/LaunchOptions.h"
#include "device/Links.h"
#include "device/Notifications.h"
#include "device/Purchases.h"
#include "device/Social.h"
#include "device/Video.h"
#include "device/Web.h"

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
    std::unique_ptr<AdNetwork> adNetwork;
    std::unique_ptr<FallbackAds> fallbackAds;
    std::unique_ptr<Purchases> purchases;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Web> web;
    std::unique_ptr<Social> social;
    std::unique_ptr<Video> video;
};

}  // namespace device
