// A popup's show and hide motion. Scene looks for one on the popup's root and waits for its routines.
#pragma once

#include "engine/Vocabulary.h"

class IAnimationHandler {
public:
    virtual ~IAnimationHandler() = default;
    virtual Routine CoShowAnimation() = 0;
    virtual Routine CoHideAnimation() = 0;
    // In place of a show animation: undoes what the last hide left behind.
    virtual void SkipShowAnimation() = 0;
};
