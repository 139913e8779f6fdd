// A canvas control that a click switches on and off.
#pragma once

#include "engine/base/Event.h"
#include "engine/canvas/PointerListener.h"
#include "engine/world/Node.h"

namespace engine {

// Of the toggles below its node that name it, at most one is on, and a click never switches that one off.
class CanvasToggleGroup : public Component {};

class CanvasToggle : public Component, public PointerListener {
public:
    Event<bool> onChanged;
    // Shown while it is on.
    Ref<Node> mark;
    Ref<CanvasToggleGroup> group;
    bool isInteractable = true;

    bool IsOn() const { return isOn; }
    // Raises onChanged when it is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    bool OnPointer(const PointerEvent& event) override;

protected:
    void Describe(ClassTable& table) const override;
    void OnEnable() override { SetOnSilently(isOn); }

private:
    bool isOn = false;
};

}  // namespace engine
