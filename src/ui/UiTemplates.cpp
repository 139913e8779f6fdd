/*
 * Registers the interface templates by handing their builders to the engine.
 */
#include "ui/UiTemplates.h"

#include "ui/busy/MessageBlock.h"
#include "ui/transition/GUISceneSpotlight.h"

void RegisterUiTemplates() {
    GUISceneSpotlight::RegisterTemplates();
    Templates::Register("MessageBlock", MessageBlock::Build);
}
