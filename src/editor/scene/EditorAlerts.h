// The editor's dialogs, through the platform's system alert. They queue up; an error alert has the one button "확인".
#pragma once

#include <functional>
#include <string>

#include "editor/rules/EditorAlert.h"

namespace EditorAlerts {

void Error(const std::string& title, const std::string& message);
// Calls `onYes` only on the positive answer.
void Confirm(const std::string& title, const std::string& message, const std::string& yes, const std::string& no,
             std::function<void()> onYes);
// One of the rules' alerts; `onYes` is for those with two buttons.
void Show(const EditorAlert& alert, std::function<void()> onYes = {});

}  // namespace EditorAlerts
