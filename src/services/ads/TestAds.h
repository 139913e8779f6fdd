// A developers' screen that drives the ads manager directly: four buttons, and markers for the results.
#pragma once

#include <array>

#include "engine/Vocabulary.h"
#include "engine/canvas/CanvasButton.h"

namespace Quentara {

class TestAds : public Component {
public:
    Ref<engine::CanvasButton> btnShowBanner;
    Ref<engine::CanvasButton> btnHideBanner;
    Ref<engine::CanvasButton> btnShowFull;
    Ref<engine::CanvasButton> btnShowVideo;
    Ref<Node> completeFull;
    // Rewarded, and not.
    std::array<Ref<Node>, 2> completeVideo;

    void LoadShowFull();

protected:
    void Describe(ClassTable& table) const override;
    void OnStart() override;
};

// The screen, as a canvas of its own on the given node.
void BuildTestAds(Node& root);

}  // namespace Quentara
