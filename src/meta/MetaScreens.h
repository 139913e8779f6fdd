#pragma once

namespace engine {
class Stage;
}
class MemberRoots;

void RegisterMetaTemplates();

// Fills the stage that shows while "Play" loads.
void BuildLoadingStage(engine::Stage& stage);

// The level map, its overlay, and the popups of the timed features, the settings and the store.
void AddMetaScreens(const MemberRoots& roots);
