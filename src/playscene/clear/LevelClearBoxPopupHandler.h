#pragma once

#include "playscene/popups/LevelPopup.h"
#include "playscene/rules/LevelClearBoxes.h"

// "LevelClearBoxPopup": tells which level earns the next level-clear box.
class LevelClearBoxPopupHandler : public LevelPopup {
public:
    // A tap on a level-clear box: the box opens when one is earned, and `onOpened` follows; otherwise this popup says
    // when the next one is due.
    static void OpenBoxOrTellGoal(std::function<void()> onOpened) {
        if (!LevelClearBoxes::IsReady()) {
            Scene::ShowPopup("LevelClearBoxPopup");
            return;
        }
        Scene::ShowPopup("RewardPopup", {}, [onOpened = std::move(onOpened)](const Value&) { onOpened(); });
    }

    void OnEnterPopup(const Value& param) override {
        LevelPopup::OnEnterPopup(param);
        levelText->SetText("level " + std::to_string(LevelClearBoxes::NextGoal()));
    }

    Ref<Label> levelText;
};
