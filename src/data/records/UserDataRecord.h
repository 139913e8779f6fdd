/*
 * Holds the player's flags and counters as plain data, with a list that ties each stored name to
 * its member. A holder with no stored text starts from the defaults given here, so each default
 * must suit a new player. A new value needs both a member with a default and an entry in
 * JsonFields.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/json/JsonField.h"

namespace Data {

// The player's one-time flags and counters. The names are stored, so their spelling is fixed.
struct UserDataRecord {
    // ContextHolder names the type by this text when it warns about an empty key.
    static constexpr std::string_view kTypeName = "Data.UserData+Record";

    // Starts false, unlike the other isFirst flags, which start true and so read as "not happened
    // yet" in a new record.
    bool isFirstPlay = false;  // Set at the first start.
    bool isOpendReview = false;
    bool isUnlockLightningItem = false;  // The unlock gift was given.
    bool isUnlockRainbowItem = false;
    bool isFirstBombBooster = true;
    bool isFirstRocketBooster = true;
    bool isFirstCoinPoor = true;
    bool isFirstUseCoin = true;
    bool isFirstBuyIAP = true;
    bool notice = true;    // Daily reminders are wanted.
    int useStarCount = 0;  // Stars already spent on star boxes.
    bool dontShowAdsFree = false;
    int showAdsFreeCount = 0;
    bool showStarterPack = false;
    // The default is not a date, so code that parses this must test for "NONE" first.
    std::string weekendSaleStartTime = "NONE";  // Local, "yyyy/MM/dd HH:mm:ss".
    bool isOpendWeekendSale = false;
    bool isFirstRewardMoreBubblePopup = true;
    bool isFirstStoreAfterPuchase = true;

    // Each entry repeats the member's name as text; renaming a member must leave that text alone,
    // or progress saved under the old name is no longer found.
    static auto JsonFields() {
        return std::tuple{
            JsonField("isFirstPlay", &UserDataRecord::isFirstPlay),
            JsonField("isOpendReview", &UserDataRecord::isOpendReview),
            JsonField("isUnlockLightningItem", &UserDataRecord::isUnlockLightningItem),
            JsonField("isUnlockRainbowItem", &UserDataRecord::isUnlockRainbowItem),
            JsonField("isFirstBombBooster", &UserDataRecord::isFirstBombBooster),
            JsonField("isFirstRocketBooster", &UserDataRecord::isFirstRocketBooster),
            JsonField("isFirstCoinPoor", &UserDataRecord::isFirstCoinPoor),
            JsonField("isFirstUseCoin", &UserDataRecord::isFirstUseCoin),
            JsonField("isFirstBuyIAP", &UserDataRecord::isFirstBuyIAP),
            JsonField("notice", &UserDataRecord::notice),
            JsonField("useStarCount", &UserDataRecord::useStarCount),
            JsonField("dontShowAdsFree", &UserDataRecord::dontShowAdsFree),
            JsonField("showAdsFreeCount", &UserDataRecord::showAdsFreeCount),
            JsonField("showStarterPack", &UserDataRecord::showStarterPack),
            JsonField("weekendSaleStartTime", &UserDataRecord::weekendSaleStartTime),
            JsonField("isOpendWeekendSale", &UserDataRecord::isOpendWeekendSale),
            JsonField("isFirstRewardMoreBubblePopup", &UserDataRecord::isFirstRewardMoreBubblePopup),
            JsonField("isFirstStoreAfterPuchase", &UserDataRecord::isFirstStoreAfterPuchase),
        };
    }
};

}  // namespace Data
