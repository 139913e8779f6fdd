// A one-line text input. A click gives it the keys and marks its text, which the first letter typed replaces; Enter,
// Escape, Tab or a press elsewhere end the edit.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/canvas/PointerListener.h"
#include "engine/text/Label.h"

namespace engine {

class CanvasField : public Component, public PointerListener {
public:
    // Shows the text, and a caret during an edit.
    Ref<Label> label;
    // The characters that may be typed; empty for any.
    std::string allowed;
    std::size_t maxLength = 200;
    Event<const std::string&> onChanged;
    Event<const std::string&> onEndEdit;

    const std::string& Text() const { return content; }
    // Raises onChanged when it is a change.
    void SetText(std::string value);
    void SetTextSilently(std::string value);
    bool HasFocus() const { return hasFocus; }

    bool OnPointer(const PointerEvent& event) override;

protected:
    void Describe(ClassTable& table) const override;
    void OnDisable() override { EndEdit(); }

private:
    friend class CanvasInput;

    void Type(std::string_view typed);
    void EraseLast();
    void EndEdit();
    void Show();

    std::string content;
    bool hasFocus = false;
    bool isMarked = false;
};

}  // namespace engine
