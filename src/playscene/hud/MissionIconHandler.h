#pragma once

#include "engine/Vocabulary.h"
#include "ui/scene/ScreenInterfaces.h"
#include "ui/widget/Widget.h"

// The picture of a saved duck on its way to the goal indicator.
class MissionIconHandler : public Component, public IWidget, public IHandlerBase {
public:
    void DoDataExchange() override {}

    Ref<Sprite> sprite;
};
