// Paces a scene change: it covers the screen while the old scene leaves and uncovers it while the new one enters.
#pragma once

#include <string>

#include "engine/Vocabulary.h"

class Transition {
public:
    virtual ~Transition() = default;

    virtual std::string Name() const = 0;
    virtual Routine CoTransitionIn(float duration) = 0;
    virtual Routine CoTransitionOut(float duration) = 0;

    // The two halves of a change: each effect between the scene's messages.
    Routine TranslateOut(float duration, Ref<Node> nextScene);
    Routine TranslateIn(float duration, Value param);

protected:
    bool needLock = true;
};
