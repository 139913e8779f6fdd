#include "board/effects/DropAnimationHandler.h"

#include "core/pool/TWPool.h"

void DropAnimationHandler::StartAnimation() {
    constexpr float kDuration = 1;
    // Particles start again when they are switched on.
    drop->SetActive(false);
    drop->SetActive(true);
    CancelCalls();
    CallAfter(kDuration, [this] { Destroy(); });
}

void DropAnimationHandler::Destroy() {
    CancelCalls();
    TWPool::Abandon(Owner());
}
