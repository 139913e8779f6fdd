// A canvas scroll view that hands a drag along the axis it cannot scroll to the views above it.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/canvas/CanvasScrollView.h"

class UScrollRect : public engine::CanvasScrollView {
public:
    bool OnPointer(const engine::PointerEvent& event) override;

    // Runs the action on every T of each ancestor, nearest first.
    template <class T, class Action>
    void DoForParents(const Action& action) const {
        for (const Node* node = Owner().Parent(); node; node = node->Parent()) {
            for (const auto& component : node->Components()) {
                if (auto* handler = dynamic_cast<T*>(component.get())) action(*handler);
            }
        }
    }

private:
    bool routeToParent = false;
};
