#pragma once

#include "engine/Vocabulary.h"

// The layouts of the map and its popups. Each fills a screen's root and hands its handler the references.

void BuildLevelScene(Node& root);
void BuildSettingOverlay(Node& root);

void BuildVivraRushPopup(Node& root);
void BuildDailyChallengePopup(Node& root);
void BuildDailyPopup(Node& root);
void BuildRewardPopup(Node& root);
void BuildFreeCoinsPopup(Node& root);
void BuildLuckySpinPopup(Node& root);
void BuildDontMissPopup(Node& root);

void BuildSettingPopup(Node& root);
void BuildExitPopup(Node& root);
void BuildAlertPopup(Node& root);
void BuildHavingFunPopup(Node& root);
void BuildRatePopup(Node& root);
void BuildFeedBackPopup(Node& root);
void BuildHavingFunCompletePopup(Node& root);

void BuildStorePopup(Node& root);
void BuildStarterBundlePopup(Node& root);
void BuildWeekendSalePopup(Node& root);
void BuildAdsFreePopup(Node& root);
// A pooled row of the store.
void BuildBundleItem(Node& root);
