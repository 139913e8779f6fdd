// A canvas control that presses in and clicks. It needs an image on its node or below to be hit.
#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/PointerListener.h"
#include "engine/world/Node.h"

namespace engine {

class CanvasButton : public Component, public PointerListener {
public:
    Event<> onClick;
    bool isInteractable = true;

    bool OnPointer(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);

    bool isPressed = false;
};

}  // namespace engine
