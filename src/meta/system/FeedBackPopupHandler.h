/*
 * Its button asks for a feedback mail, closes the popup and then shows HavingFunCompletePopup,
 * which marks the review as done in the user record.
 */
#pragma once

#include "services/online/Share.h"
#include "ui/popup/StandardPopup.h"

// Invites the player to write to the studio.
class FeedBackPopupHandler : public StandardPopup {
public:
    void OnClickMail() {
        PlayButtonSound();
        TWCommon::Share::SendFeedback();
        Close();
        Scene::ShowPopup("HavingFunCompletePopup");
    }

protected:
    void Describe(ClassTable& table) const override {
        StandardPopup::Describe(table);
        table.Method("OnClickMail", &FeedBackPopupHandler::OnClickMail);
    }
};
