// The base of canvas buttons that count as hovered exactly while they are pressed and the pointer is on them.
#pragma once

#include <functional>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/canvas/PointerListener.h"

class UButton : public Component, public engine::PointerListener {
public:
    using EventType = engine::PointerEvent::Kind;

    void AddEvent(EventType eventType, std::function<void()> callback);
    bool OnPointer(const engine::PointerEvent& event) override;

    void OnPointerEnter();
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerExit();

protected:
    void OnWake() override;
    virtual void Initialize() {}
    virtual void OnHoverOver() = 0;
    virtual void OnHoverOut() = 0;

private:
    std::vector<std::pair<EventType, std::function<void()>>> triggers;
    bool isIn = false;
    bool isDown = false;
};
