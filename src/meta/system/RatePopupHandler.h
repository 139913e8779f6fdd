#pragma once

#include "services/store/Coffrel.h"
#include "ui/popup/StandardPopup.h"

// Invites the player to rate the game in the store.
class RatePopupHandler : public StandardPopup {
public:
    void OnClickOk() {
        PlayButtonSound();
        Tarnwell::Store::Coffrel::OpenStore({}, /*reviewPage=*/true);
        Close();
        Scene::ShowPopup("HavingFunCompletePopup");
    }

protected:
    void Describe(ClassTable& table) const override {
        StandardPopup::Describe(table);
        table.Method("OnClickOk", &RatePopupHandler::OnClickOk);
    }
};
