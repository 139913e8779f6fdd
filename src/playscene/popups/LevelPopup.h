#pragma once

#include "ui/scene/PopupHandler.h"

// What the popups around a level share: their sounds, and one answer for the close button and the back key.
class LevelPopup : public PopupHandler {
public:
    void OnLeavePopup() override;
    void OnEscape() override { Answer(Declined()); }
    void OnClickClose() { ClickAndAnswer(Declined()); }

protected:
    void Describe(ClassTable& table) const override;

    virtual Value Declined() const { return {}; }

    static void PlayOpening();
    static void PlayClick();
    // A close asked for now would be carried out. Take no coins unless it would.
    bool CanAnswer() const;
    // Does nothing once the popup has been answered, so a late tap or video cannot close the popup below.
    void Answer(const Value& result);
    void ClickAndAnswer(const Value& result);
};
