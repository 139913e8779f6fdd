// The lists behind a World, shared by the engine's own files. The game never includes this.
#pragma once

#include <map>
#include <mutex>

#include "engine/canvas/CanvasFocus.h"
#include "engine/input/InputQueue.h"
#include "engine/routine/Scheduler.h"
#include "engine/storage/SettingsStore.h"
#include "engine/world/Stages.h"
#include "engine/world/Templates.h"
#include "engine/world/World.h"

namespace engine {

class Camera;
class Canvas;
class Track;

struct WorldState {
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        std::shared_ptr<StageLoad> load;
    };
    struct NamedTemplate {
        std::string name;
        Templates::Builder build;
    };

    SettingsStore settings;

    std::vector<Node*> roots;
    // By id, which is the order of creation.
    std::map<int, Node*> nodes;
    std::map<int, Component*> components;

    std::vector<Ref<Component>> toStart;
    // Those that want OnFrame, in the order in which they became live.
    std::vector<Ref<Component>> framed;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;

    Scheduler scheduler;
    std::vector<std::shared_ptr<Track>> tracks;
    std::mutex postMutex;
    std::vector<std::function<void()>> posted;

    // The live ones.
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    // Counts the canvas rectangles that came, went or moved to another parent; a canvas lays itself out again when
    // this has changed.
    std::uint64_t canvasRectChanges = 0;
    std::vector<Collider*> colliders;

    InputQueue input;
    CanvasFocus canvasFocus;

    std::map<std::string, std::function<void(Stage&)>, std::less<>> stageBuilders;
    // By lower-case name.
    std::map<std::string, NamedTemplate, std::less<>> templates;
    std::vector<PendingLoad> pendingLoads;
    std::map<int, std::string> loadedStages;
    int activeStage = 0;
    int lastStage = 0;

    int targetFrameRate = 60;
    bool isPaused = false;
    bool hasFocus = true;
    bool hasQuit = false;
    bool isQuitRequested = false;
};

// Plays every running tween on by this frame's time.
void AdvanceTweens();

}  // namespace engine
