#pragma once

#include "playscene/popups/LevelPopup.h"

enum class FAILPOPUP_RESULT { ADDROCKET, RETRY, STOP };

// "FailPopup": the level, which is its parameter, is lost. A player short of coins may retry with a rocket for a video.
class FailPopupHandler : public LevelPopup {
public:
    void OnEnterPopup(const Value& param) override;
    void OnClickRetry() { ClickAndAnswer(FAILPOPUP_RESULT::RETRY); }
    void OnClickRetry2();

    Ref<Label> title;
    Ref<Label> mission;
    Ref<Node> btnRetry;
    Ref<Node> btnRetry2;  // With a video.

protected:
    void Describe(ClassTable& table) const override;
    Value Declined() const override { return FAILPOPUP_RESULT::STOP; }
};
