// The ids and limits of the advertising services, as Settings/AdsSetting.json and the remote settings give them.
#pragma once

#include <string>

#include "data/json/JsonField.h"

namespace Quentara {

enum class BannerType { Banner, SmartBanner, Adaptive };

struct APIInfo {
    BannerType bannerType = BannerType::Banner;
    std::string ID_APP;
    std::string ID_BANNER;
    std::string ID_FULL;
    std::string ID_REWARD;
    // The least seconds between two interstitials.
    int timeInterstitial = 20;
    // The clicks in a day after which no more ads of the kind are requested.
    int maxClickBanner = 3;
    int maxClickFull = 3;
    int maxClickVideo = 3;

    static auto JsonFields() {
        return std::tuple{JsonField("bannerType", &APIInfo::bannerType),
                          JsonField("ID_APP", &APIInfo::ID_APP),
                          JsonField("ID_BANNER", &APIInfo::ID_BANNER),
                          JsonField("ID_FULL", &APIInfo::ID_FULL),
                          JsonField("ID_REWARD", &APIInfo::ID_REWARD),
                          JsonField("timeInterstitial", &APIInfo::timeInterstitial),
                          JsonField("maxClickBanner", &APIInfo::maxClickBanner),
                          JsonField("maxClickFull", &APIInfo::maxClickFull),
                          JsonField("maxClickVideo", &APIInfo::maxClickVideo)};
    }
};

struct AdsSetting {
    APIInfo apiAndroidInfo;
    APIInfo apiIOSInfo;
    // The game's id at the fallback service.
    std::string ID_ENGINE_ADS;
    std::string URL_MORE_ANDROID;
    std::string URL_MORE_IOS;
    // The remote settings' keys of an APIInfo text.
    std::string KeyAndroid = "APIInfo_android";
    std::string KeyIOS = "APIInfo_ios";

    static auto JsonFields() {
        return std::tuple{JsonField("apiAndroidInfo", &AdsSetting::apiAndroidInfo),
                          JsonField("apiIOSInfo", &AdsSetting::apiIOSInfo),
                          JsonField("ID_ENGINE_ADS", &AdsSetting::ID_ENGINE_ADS),
                          JsonField("URL_MORE_ANDROID", &AdsSetting::URL_MORE_ANDROID),
                          JsonField("URL_MORE_IOS", &AdsSetting::URL_MORE_IOS),
                          JsonField("KeyAndroid", &AdsSetting::KeyAndroid),
                          JsonField("KeyIOS", &AdsSetting::KeyIOS)};
    }
};

}  // namespace Quentara
