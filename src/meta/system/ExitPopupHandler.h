/*
 * The message OnClickOk closes the popup with QUIT and a dismissal closes it with STAY, so leaving
 * takes the explicit button.
 */
#pragma once

#include "ui/popup/StandardPopup.h"

// Asks whether to leave the game.
class ExitPopupHandler : public StandardPopup {
public:
    enum class EXIT_RESULT { STAY, QUIT };

    void OnClickOk() {
        PlayButtonSound();
        Close(EXIT_RESULT::QUIT);
    }

protected:
    void Dismiss() override { Close(EXIT_RESULT::STAY); }

    void Describe(ClassTable& table) const override {
        StandardPopup::Describe(table);
        table.Method("OnClickOk", &ExitPopupHandler::OnClickOk);
    }
};
