// The web pages of apps in the store, on the host that the device's settings call "store".
#pragma once

#include <string>

#include "device/Device.h"

namespace StorePage {

// What stands before a package id. Without a host it is no web address, and so is neither fetched nor opened.
inline std::string Prefix() {
    return device::Device::Get().config.Host("store") + "/store/apps/details?id=";
}

}  // namespace StorePage
