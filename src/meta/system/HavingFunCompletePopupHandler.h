#pragma once

#include "meta/Progress.h"
#include "ui/popup/StandardPopup.h"

// Thanks the player, and ends the rating chain for good.
class HavingFunCompletePopupHandler : public StandardPopup {
public:
    void OnEnterPopup(const Value& param) override {
        StandardPopup::OnEnterPopup(param);
        Progress::User().isOpendReview = true;
        Progress::SaveUser();
    }
};
