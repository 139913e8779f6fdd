/*
 * Holds one line of text and its edit state. OnPointer starts an edit with the text marked,
 * CanvasInput feeds it through Type and EraseLast, and EndEdit closes it; Show brings the label in
 * line after each step.
 */
#include "engine/canvas/CanvasField.h"

#include "engine/canvas/CanvasInput.h"

namespace engine {

void CanvasField::SetText(std::string value) {
    if (value == content) return;
    // Passes a copy, as the value is still needed for onChanged.
    SetTextSilently(value);
    onChanged(value);
}

void CanvasField::SetTextSilently(std::string value) {
    content = std::move(value);
    Show();
}

bool CanvasField::OnPointer(const PointerEvent& event) {
    if (event.kind != PointerEvent::Kind::Down && event.kind != PointerEvent::Kind::Click) return false;
    CanvasInput::Select(&Owner());
    hasFocus = isMarked = true;
    Show();
    return true;
}

void CanvasField::Describe(ClassTable& table) const {
    table.Property("Text", &CanvasField::Text);
}

void CanvasField::Type(std::string_view typed) {
    std::string accepted;
    for (const char c : typed) {
        if (allowed.empty() || allowed.find(c) != std::string::npos) accepted += c;
    }
    // Input that would exceed maxLength bytes is dropped whole: at 199 of 200, two more bytes
    // change nothing and a mark stays.
    std::string result = (isMarked ? "" : content) + accepted;
    if (accepted.empty() || result.size() > maxLength) return;
    isMarked = false;
    SetText(std::move(result));
    // SetText returns early when the text is the same, yet the mark has gone and the label must
    // show it.
    Show();
}

void CanvasField::EraseLast() {
    std::string rest = std::exchange(isMarked, false) ? "" : content;
    // A character's further bytes all begin with the bits 10.
    while (!rest.empty() && (rest.back() & 0xc0) == 0x80) rest.pop_back();
    if (!rest.empty()) rest.pop_back();
    SetText(std::move(rest));
    Show();
}

void CanvasField::EndEdit() {
    // A second call does nothing, so onEndEdit is raised once per edit.
    if (!std::exchange(hasFocus, false)) return;
    Show();
    onEndEdit(std::string(content));
}

void CanvasField::Show() {
    constexpr float kMarkedAlpha = 0.5f;
    if (!label) return;
    label->SetText(hasFocus ? content + "|" : content);
    label->SetAlpha(hasFocus && isMarked ? kMarkedAlpha : 1);
}

}  // namespace engine
