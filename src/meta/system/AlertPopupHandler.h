#pragma once

#include "ui/popup/StandardPopup.h"

// Tells the player that a video needs a network connection.
class AlertPopupHandler : public StandardPopup {
public:
    void OnClickOk() { OnClickClose(); }

protected:
    void Describe(ClassTable& table) const override {
        StandardPopup::Describe(table);
        table.Method("OnClickOk", &AlertPopupHandler::OnClickOk);
    }
};
