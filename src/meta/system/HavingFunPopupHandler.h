#pragma once

#include "ui/popup/StandardPopup.h"

// The start of the rating chain: it leads a happy player to the store and an unhappy one to the mail.
class HavingFunPopupHandler : public StandardPopup {
public:
    void OnClickReview() { GoOnTo("RatePopup"); }
    void OnClickMail() { GoOnTo("FeedBackPopup"); }

protected:
    void Describe(ClassTable& table) const override {
        StandardPopup::Describe(table);
        table.Method("OnClickReview", &HavingFunPopupHandler::OnClickReview)
            .Method("OnClickMail", &HavingFunPopupHandler::OnClickMail);
    }

private:
    void GoOnTo(const std::string& popupName) {
        PlayButtonSound();
        Close();
        Scene::ShowPopup(popupName);
    }
};
