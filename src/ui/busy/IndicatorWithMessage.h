// The busy overlay: a dark panel over the whole game with a spinner and one line of text. It only shows that the game
// is busy; Scene's curtains stop the touches.
#pragma once

#include <string>

#include "engine/Vocabulary.h"

class IndicatorWithMessage : public Component {
public:
    static void Show(const std::string& text);
    static void Hide();
    static void Initialize();

    // Built on waking unless the layout has set it.
    Ref<Label> message;

    std::string Text() const { return message ? message->Text() : ""; }
    void SetText(const std::string& text);

protected:
    void OnWake() override;

private:
    static inline Ref<IndicatorWithMessage> instance;
};
