/*
 * Gives level popups their common sounds and the guards on their answers. Answer asks only that
 * this popup is the current one; CanAnswer also asks that no popup is showing or closing.
 */
#include "playscene/popups/LevelPopup.h"

#include "core/sound/TWSoundHelper.h"

void LevelPopup::Describe(ClassTable& table) const {
    PopupHandler::Describe(table);
    table.Method("OnClickClose", &LevelPopup::OnClickClose);
}

void LevelPopup::PlayOpening() {
    TWSoundHelper::Play("popup_in");
}

void LevelPopup::PlayClick() {
    TWSoundHelper::Play("common_button");
}

void LevelPopup::OnLeavePopup() {
    TWSoundHelper::Play("popup_out");
}

bool LevelPopup::CanAnswer() const {
    return Scene::CurrentPopup() == &Owner() && !Scene::IsPopupShowing() && !Scene::IsPopupClosing();
}

void LevelPopup::Answer(const Value& result) {
    if (Scene::CurrentPopup() == &Owner()) Close(result);
}

void LevelPopup::ClickAndAnswer(const Value& result) {
    // The click sounds even when Answer then does nothing.
    PlayClick();
    Answer(result);
}
