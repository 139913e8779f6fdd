// A vertical scrollbar: its thumb slides down from the node's origin.
#pragma once

#include "engine/Vocabulary.h"

class Kit2dUIScrollbar : public Component {
public:
    float scrollBarLength = 0;
    float thumbLength = 0;
    Ref<Node> thumbTransform;

    float Value() const { return percent; }
    void SetScrollPercentWithoutEvent(float value) {
        rawPercent = value;
        percent = Clamp01(value);
        if (thumbTransform) thumbTransform->SetLocalY(-(scrollBarLength - thumbLength) * percent);
    }

protected:
    float percent = 0;
    // Beyond 0..1 while the area is overscrolled.
    float rawPercent = 0;
};
