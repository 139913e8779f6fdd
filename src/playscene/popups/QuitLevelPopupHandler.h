#pragma once

#include "playscene/popups/LevelPopup.h"
#include "playscene/popups/StakesWarning.h"

// "QuitLevelPopup": asks before a retry or quit that would lose something. Its parameter is a dictionary of "daily" and
// "vivra".
class QuitLevelPopupHandler : public LevelPopup, public StakesWarning {
public:
    enum class QUIT_RESULT { STAY, QUIT };

    void OnEnterPopup(const Value& param) override {
        LevelPopup::OnEnterPopup(param);
        ShowStakes(Stakes::From(param));
    }
    void OnClickQuit() { ClickAndAnswer(QUIT_RESULT::QUIT); }
    void OnClickPlay() { ClickAndAnswer(QUIT_RESULT::STAY); }

protected:
    Value Declined() const override { return QUIT_RESULT::STAY; }
    void Describe(ClassTable& table) const override {
        LevelPopup::Describe(table);
        table.Method("OnClickQuit", &QuitLevelPopupHandler::OnClickQuit)
            .Method("OnClickPlay", &QuitLevelPopupHandler::OnClickPlay);
    }
};
