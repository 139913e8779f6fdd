#pragma once

#include "ui/popup/StandardPopup.h"

// Asks a player who is about to pass up the extra spin. Its close button is the one that leaves the lucky spin.
class DontMissPopupHandler : public StandardPopup {
public:
    enum class EXIT_RESULT { QUIT, STAY };

    void OnClickClose() override {
        PlayButtonSound();
        Close(EXIT_RESULT::QUIT);
    }

    void OnClickBack() { StandardPopup::OnClickClose(); }

protected:
    void Dismiss() override { Close(EXIT_RESULT::STAY); }

    void Describe(ClassTable& table) const override {
        StandardPopup::Describe(table);
        table.Method("OnClickBack", &DontMissPopupHandler::OnClickBack);
    }
};
