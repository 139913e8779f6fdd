#pragma once

#include "playscene/popups/LevelPopup.h"

// "ReadyRibbonPopup": names the goal as a level starts, and closes by itself. Its parameter is a dictionary of "level"
// and "target".
class ReadyRibbonPopupHandler : public LevelPopup {
public:
    static constexpr float kShowTime = 1;

    void OnEnterPopup(const Value& param) override;
    // It leaves in silence, and cannot be hurried.
    void OnLeavePopup() override {}
    void OnEscape() override {}

    Ref<Label> mission;
    Ref<Label> count;
    Ref<Sprite> icon;
    Ref<Node> spinner;

private:
    Routine CoReadyRibbonPopupAnimation();
};
