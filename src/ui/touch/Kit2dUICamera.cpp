/*
 * Keeps the camera listed with the manager only while this component is enabled.
 */
#include "ui/touch/Kit2dUICamera.h"

#include "ui/touch/Kit2dUIManager.h"

void Kit2dUICamera::OnEnable() {
    Kit2dUIManager::RegisterCamera(*this);
}

void Kit2dUICamera::OnDisable() {
    Kit2dUIManager::UnregisterCamera(*this);
}
