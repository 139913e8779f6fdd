#pragma once

#include "ui/kit/Kit.h"

class PlaySceneHandler;

// PlaySceneLayout.cpp
void BuildPlayScene(Node& root);

// PlayEffectsLayout.cpp: the banners and effects that pass over the board.
void BuildPlayEffects(const Member& screen, PlaySceneHandler& scene);

// LevelStartLayouts.cpp
void BuildReadyPopup(Node& root);
void BuildReadyRibbonPopup(Node& root);

// LevelEndLayouts.cpp
void BuildContinuePopup(Node& root);
void BuildOutOfBubblesPopup(Node& root);
void BuildFailPopup(Node& root);
void BuildQuitLevelPopup(Node& root);

// OfferLayouts.cpp
void BuildItemStorePopup(Node& root);
void BuildMoreBubblesPopup(Node& root);
void BuildRewardMoreBubblePopup(Node& root);

// ClearLayouts.cpp
void BuildClearPopup(Node& root);
void BuildLevelClearBoxPopup(Node& root);
void BuildStarBoxPopup(Node& root);

// TutorialLayout.cpp
void BuildTutorialPopup(Node& root);
