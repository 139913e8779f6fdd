#pragma once

#include "core/sound/TWSoundHelper.h"
#include "ui/scene/PopupHandler.h"

inline void PlayButtonSound() {
    TWSoundHelper::Play("common_button");
}

// A popup that sounds as it comes and goes, and that its close button and the back key dismiss alike.
class StandardPopup : public PopupHandler {
public:
    void OnEnterPopup(const Value& /*param*/) override { TWSoundHelper::Play("popup_in"); }
    void OnLeavePopup() override { TWSoundHelper::Play("popup_out"); }

    void OnEscape() override {
        if (CanDismiss()) Dismiss();
    }

    virtual void OnClickClose() {
        if (!CanDismiss()) return;
        PlayButtonSound();
        Dismiss();
    }

protected:
    virtual bool CanDismiss() const { return true; }
    // Closes with the result that means "no".
    virtual void Dismiss() { Close(); }

    void Describe(ClassTable& table) const override {
        PopupHandler::Describe(table);
        table.Method("OnClickClose", &StandardPopup::OnClickClose);
    }
};
