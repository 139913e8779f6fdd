/*
 * Maps the touch item's four events one to one to handlers, each of which picks its own clip and
 * hands it to the shared static player.
 */
#include "ui/touch/Kit2dUISound.h"

#include "core/sound/TWSoundHelper.h"

void Kit2dUISound::PlaySound(const std::string& clipName) {
    if (!clipName.empty()) TWSoundHelper::Play(clipName);
}

void Kit2dUISound::OnEnable() {
    if (!uiItem) return;
    uiItem->OnDown.Subscribe(*this, &Kit2dUISound::PlayDownSound);
    uiItem->OnUp.Subscribe(*this, &Kit2dUISound::PlayUpSound);
    uiItem->OnClick.Subscribe(*this, &Kit2dUISound::PlayClickSound);
    uiItem->OnRelease.Subscribe(*this, &Kit2dUISound::PlayReleaseSound);
}
