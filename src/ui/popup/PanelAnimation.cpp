/*
 * Ties each animation to its component's id, so that starting one stops the one before. killCount
 * carries that news to waiting routines, which a killed sequence would otherwise leave without an
 * answer.
 */
#include "ui/popup/PanelAnimation.h"

#include "core/toolkit/TaskManager.h"
#include "services/diagnostics/Debugger.h"

// The rest position is read once, before any animation moves the panel.
void PanelAnimation::OnWake() {
    screenSize = GetScreenSize();
    originalPos = target->LocalPosition();
}

void PanelAnimation::KillAnimation() {
    ++killCount;
    Tweens::Kill(std::to_string(Id()));
}

Sequence PanelAnimation::NewSequence() {
    KillAnimation();
    const Sequence sequence(*this);
    sequence.Id(std::to_string(Id()));
    return sequence;
}

void PanelAnimation::AppendCompletionCheck(const Sequence& sequence, Action onComplete) {
    constexpr float kAstrayShareOfDiagonal = 0.1f;
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        // A view of 3 by 4 has a diagonal of 5, so the panel is astray beyond 0.5 from its rest.
        const bool isAstray =
            glm::distance(target->LocalPosition(), originalPos) > kAstrayShareOfDiagonal * glm::length(screenSize);
        if (isAstray) Debugger::Log("FIXME : PopupAnimation Wait 2 frame");
        if (onComplete) TaskManager::DoNextFrame(onComplete, isAstray ? 2 : 0);
    });
}

Routine PanelAnimation::CoAnimate(Ref<PanelAnimation> self, void (PanelAnimation::*animate)(Action)) {
    const auto isDone = std::make_shared<bool>(false);
    ((*self).*animate)([isDone] { *isDone = true; });
    // The count is read after the animation has started, because starting it raises the count;
    // read earlier, it would end the wait at once.
    co_await Until([self, isDone, kills = self->killCount] { return *isDone || !self || self->killCount != kills; });
}
