// Asks the host that the device's settings call "geolocation" in which country the player is.
#pragma once

#include <functional>
#include <string>

#include "data/json/JsonField.h"
#include "engine/world/Component.h"

struct IpLocation {
    std::string _as, city, country, countryCode, isp;
    float lat = 0, lon = 0;
    std::string org, query, region, regionName, status, timezone, zip;

    static auto JsonFields() {
        using Self = IpLocation;
        return std::tuple{JsonField("_as", &Self::_as),
                          JsonField("city", &Self::city),
                          JsonField("country", &Self::country),
                          JsonField("countryCode", &Self::countryCode),
                          JsonField("isp", &Self::isp),
                          JsonField("lat", &Self::lat),
                          JsonField("lon", &Self::lon),
                          JsonField("org", &Self::org),
                          JsonField("query", &Self::query),
                          JsonField("region", &Self::region),
                          JsonField("regionName", &Self::regionName),
                          JsonField("status", &Self::status),
                          JsonField("timezone", &Self::timezone),
                          JsonField("zip", &Self::zip)};
    }
};

class CheckIPInternet {
public:
    // Answers with the country's name, or with an empty text for any failure. The lookup runs on `host`.
    static void CheckIPCountry(engine::Component& host, std::function<void(const std::string&)> callback);
};
