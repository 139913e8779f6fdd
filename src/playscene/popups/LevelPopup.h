#pragma once

#include "data/DataContainer.h"
#include "ui/popup/StandardPopup.h"

// A popup around a level. Its answer decides how the attempt goes on, so it gives exactly one.
class LevelPopup : public StandardPopup {
public:
    // For the opener: the answer, or the decline when the popup was closed without one of its kind (by a close
    // under another name, say), so that the attempt still goes on.
    template <class T>
    static T AnswerOr(const Value& answer, T decline) {
        if (const std::optional<T> given = answer.Try<T>()) return *given;
        Log::Warning("A level popup closed with '" + answer.ToText() + "', which is taken as a decline");
        return decline;
    }

protected:
    // The level that the popup is about: the one it was given, else the one being played. Null when there is neither,
    // and the popup then withdraws.
    Data::LevelPtr LevelParam(const Value& given) {
        Data::LevelPtr level = ParamOr(given, Root::Data()->currentLevel, "its level");
        if (!level) Withdraw("a level");
        return level;
    }

    // The answer of the close button and the back key.
    virtual Value Declined() const { return {}; }
    void Dismiss() override { Answer(Declined()); }

    // A close asked for now would be carried out. Take no coins unless it would.
    bool CanAnswer() const { return IsInFront() && !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); }

    // Does nothing once the popup has been answered, so a late tap or video cannot close the popup below.
    void Answer(const Value& result) {
        if (IsInFront()) Close(result);
    }

    void ClickAndAnswer(const Value& result) {
        PlayButtonSound();
        Answer(result);
    }
};
