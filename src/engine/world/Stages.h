// The stages that can be loaded by name, and those that are. Loads happen at the start of a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/Stage.h"

namespace engine {

enum class LoadMode { Replace, Additive };

struct StageLoad {
    // While false, the load is held with its progress at 0.9.
    bool mayActivate = true;
    float progress = 0;
    bool isDone = false;
    // Once done: the loaded stage, or 0 when the name is unknown (which is done at once).
    int stage = 0;
};

class Stages {
public:
    static void Register(std::string name, std::function<void(Stage&)> build);
    static bool IsRegistered(std::string_view name);

    static std::shared_ptr<StageLoad> Load(std::string name, LoadMode mode = LoadMode::Replace);
    // Destroys the stage's roots.
    static void Unload(int stage);

    // The stage that new roots join; 0 before the first load. A replacing load makes its stage the active one.
    static int Active();
    static void SetActive(int stage);
    static std::string NameOf(int stage);
    // The stages loaded in this run so far, the one being built included.
    static int LoadCount();
    // Whether a load waits for a later frame, held or not.
    static bool IsLoading();

private:
    friend class World;
    static void AdvanceLoads();
    static void Activate(const std::string& name, LoadMode mode, StageLoad& load);
};

}  // namespace engine
