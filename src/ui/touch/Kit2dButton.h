// A simple button that reads the pointer itself, apart from the touch manager and its curtains. It needs a HitBox.
#pragma once

#include "engine/Vocabulary.h"

class Kit2dButton : public Component {
public:
    // The main camera when not set.
    Ref<Camera> viewCamera;
    Event<> ButtonDownEvent;
    Event<> ButtonUpEvent;

private:
    void OnFrame() override;

    bool isDown = false;
};
