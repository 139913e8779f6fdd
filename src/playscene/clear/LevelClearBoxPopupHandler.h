#pragma once

#include "playscene/popups/LevelPopup.h"
#include "playscene/rules/LevelClearBoxes.h"

// "LevelClearBoxPopup": tells which level earns the next level-clear box.
class LevelClearBoxPopupHandler : public LevelPopup {
public:
    void OnEnterPopup(const Value& param) override {
        LevelPopup::OnEnterPopup(param);
        levelText->SetText("level " + std::to_string(LevelClearBoxes::NextGoal()));
    }

    Ref<Label> levelText;
};
