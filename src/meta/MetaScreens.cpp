/*
 * Connects the layout functions to the names under which the rest of the program asks for them.
 * Screens go to the given MemberRoots as a scene, an overlay or popups, whereas the store's row
 * becomes a template.
 */
#include "meta/MetaScreens.h"

#include "meta/Layouts.h"
#include "meta/store/BundleItem.h"
#include "ui/kit/MemberRoots.h"

void RegisterMetaTemplates() {
    // Needs an existing World, as the template table is part of its state. It must also run before
    // the first row is made, because Templates::Make gives null for a name it does not know.
    Templates::Register(BundleItem::kTemplate, BuildBundleItem);
}

void AddMetaScreens(const MemberRoots& roots) {
    roots.AddScene("LevelScene", BuildLevelScene);
    roots.AddOverlay("SettingOverlay", BuildSettingOverlay);

    roots.AddPopup("VivraRushPopup", BuildVivraRushPopup);
    roots.AddPopup("DailyChallengePopup", BuildDailyChallengePopup);
    roots.AddPopup("DailyPopup", BuildDailyPopup);
    roots.AddPopup("RewardPopup", BuildRewardPopup);
    roots.AddPopup("FreeCoinsPopup", BuildFreeCoinsPopup);
    roots.AddPopup("LuckySpinPopup", BuildLuckySpinPopup);
    roots.AddPopup("DontMissPopup", BuildDontMissPopup);

    roots.AddPopup("SettingPopup", BuildSettingPopup);
    roots.AddPopup("ExitPopup", BuildExitPopup);
    roots.AddPopup("AlertPopup", BuildAlertPopup);
    roots.AddPopup("HavingFunPopup", BuildHavingFunPopup);
    roots.AddPopup("RatePopup", BuildRatePopup);
    roots.AddPopup("FeedBackPopup", BuildFeedBackPopup);
    roots.AddPopup("HavingFunCompletePopup", BuildHavingFunCompletePopup);

    roots.AddPopup("StorePopup", BuildStorePopup);
    roots.AddPopup("StarterBundlePopup", BuildStarterBundlePopup);
    roots.AddPopup("WeekendSalePopup", BuildWeekendSalePopup);
    roots.AddPopup("AdsFreePopup", BuildAdsFreePopup);
}
