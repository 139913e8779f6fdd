/*
 * Holds the constant descriptions of the five regular bundles and the two special offers. The
 * store lists the regular ones in this order and writes the open offers over some of them. The
 * numbers here are only shown; the product bought is looked up by the iap field.
 */
#include "meta/store/BundleInfo.h"

namespace {

constexpr const char* kBlue = "bg_list_blue";
constexpr const char* kBlueInner = "bg_list_inner_blue";
constexpr const char* kOrange = "bg_list_orange";
constexpr const char* kOrangeInner = "bg_list_inner_orange";

}  // namespace

// The values go by position and many neighbours share a type, so two swapped booster counts would
// still compile.
constinit const std::array<BundleInfo::Bundle, 5> BundleInfo::BundleSet{{
    {kBlue, kBlueInner, "bundle_1.99", 200, 1.99f, 1, 1, 1, 1, false, "", "", false, Common::BUBBLE_BUNDLE, false},
    {kBlue, kBlueInner, "bundle_8.99", 700, 8.99f, 3, 3, 3, 3, false, "", "", false, Common::VIVRA_BUNDLE, false},
    {kBlue, kBlueInner, "bundle_14.99", 1400, 14.99f, 4, 4, 4, 4, true, "img_badge_pink", "Hot!", false,
     Common::MIGHTY_BUNDLE, false},
    {kBlue, kBlueInner, "bundle_30.99", 2940, 30.99f, 8, 8, 8, 8, false, "", "", false, Common::SUPERIOR_BUNDLE, false},
    {kBlue, kBlueInner, "bundle_64.99", 7700, 64.99f, 12, 12, 12, 12, true, "img_badge_red", "Best!", false,
     Common::LEGENDARY_BUNDLE, false},
}};

// clang-format off
constinit const BundleInfo::Bundle BundleInfo::startPack{
    kOrange, kOrangeInner, "bundle_1.99", 350, 1.99f, 1, 1, 1, 1, true, "img_badge_red", "Sale!", true,
    Common::STATER_PACK, false};

// The one entry with timebar set, which makes its store row run a countdown.
constinit const BundleInfo::Bundle BundleInfo::weekendPack{
    kOrange, kOrangeInner, "img_weekendsale", 700, 4.99f, 1, 1, 1, 1, false, "", "", true, Common::WEEKEND_SALE, true};
// clang-format on
