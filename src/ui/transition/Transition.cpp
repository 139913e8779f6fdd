/*
 * Frames each effect with the scene's messages and, if wanted, its lock. Awaiting the effect holds
 * back the closing message and the unlock until it has ended; `needLock` must not change in
 * between.
 */
#include "ui/transition/Transition.h"

#include "core/toolkit/TaskManager.h"
#include "ui/scene/Scene.h"

Routine Transition::TranslateOut(float duration, Ref<Node> nextScene) {
    if (needLock) Scene::Lock();
    Scene::OnWillLeaveScene();
    co_await TaskManager::StartRoutine(CoTransitionOut(duration));
    Scene::OnDidLeaveScene(nextScene);
    if (needLock) Scene::Unlock();
}

Routine Transition::TranslateIn(float duration, Value param) {
    if (needLock) Scene::Lock();
    Scene::OnWillEnterScene(param);
    co_await TaskManager::StartRoutine(CoTransitionIn(duration));
    Scene::OnDidEnterScene();
    if (needLock) Scene::Unlock();
}
