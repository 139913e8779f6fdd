// A rectangle of a layout, in its node's local space, that tells its listeners when it changes.
#pragma once

#include "engine/Vocabulary.h"

class Kit2dUILayout : public Component {
public:
    Event<> OnReshape;

    const Rect& Bounds() const { return bounds; }
    void SetBounds(const Rect& value) {
        bounds = value;
        OnReshape();
    }

private:
    Rect bounds{{0, -1}, {1, 0}};
};
