/*
 * Ties the names of the play scene's widgets and popups to the code that builds them. The
 * templates put a handler on a node and hand it the sprite or label that it draws with; the
 * screens are entered with their build functions. These strings are the keys by which other code
 * asks for a screen, as ClearPopupHandler does with "TutorialPopup", so a rename must be made on
 * both sides.
 */
#include "playscene/PlayScreens.h"

#include "playscene/hud/MissionIconHandler.h"
#include "playscene/hud/PlusMinusHandler.h"
#include "playscene/hud/RemainPlusMinusHandler.h"
#include "playscene/layouts/PlayLayouts.h"
#include "ui/kit/MemberRoots.h"

void RegisterPlaySceneTemplates() {
    // The right side of the assignment runs first, so the sprite is on the node before the handler
    // is added.
    Templates::Register("PlusMinus", [](Node& node) { node.Add<PlusMinusHandler>().sprite = node.Add<Sprite>(); });
    Templates::Register("RemainPlusMinus", [](Node& node) {
        node.Add<RemainPlusMinusHandler>().text = node.Add<Label>("", MakeLabelStyle(TextStyle::Title));
    });
    Templates::Register("widgets/MissionIcon",
                        [](Node& node) { node.Add<MissionIconHandler>().sprite = node.Add<Sprite>(); });
}

void AddPlayScreens(const MemberRoots& roots) {
    roots.AddScene("PlayScene", BuildPlayScene);
    roots.AddPopup("ReadyPopup", BuildReadyPopup);
    roots.AddPopup("ReadyRibbonPopup", BuildReadyRibbonPopup);
    roots.AddPopup("TutorialPopup", BuildTutorialPopup);
    roots.AddPopup("ItemStorePopup", BuildItemStorePopup);
    roots.AddPopup("MoreBubblesPopup", BuildMoreBubblesPopup);
    roots.AddPopup("RewardMoreBubblePopup", BuildRewardMoreBubblePopup);
    roots.AddPopup("ContinuePopup", BuildContinuePopup);
    roots.AddPopup("OutOfBubblesPopup", BuildOutOfBubblesPopup);
    roots.AddPopup("FailPopup", BuildFailPopup);
    roots.AddPopup("QuitLevelPopup", BuildQuitLevelPopup);
    roots.AddPopup("ClearPopup", BuildClearPopup);
    roots.AddPopup("LevelClearBoxPopup", BuildLevelClearBoxPopup);
    roots.AddPopup("StarBoxPopup", BuildStarBoxPopup);
}
