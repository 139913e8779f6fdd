#pragma once

#include <array>
#include <string>

#include "core/Common.h"
#include "engine/base/Text.h"

// What the store shows of each bundle. What a purchase credits is the catalogue item of the same product id.
struct BundleInfo {
    struct Bundle {
        const char* bgName;
        const char* innerName;
        const char* spriteName;
        int coinPrice;   // The coins in the bundle.
        float iapPrice;  // In dollars.
        int rainbow;
        int bomb;
        int lightning;
        int rocket;
        bool hasBadge;
        const char* badgeName;
        const char* badgeText;
        bool backLight;
        const char* iap;
        bool timebar;

        std::string PriceLabel() const { return "$ " + engine::text::FromFloat(iapPrice); }
    };

    static const std::array<Bundle, 5> BundleSet;
    static const Bundle startPack;
    static const Bundle weekendPack;
};
