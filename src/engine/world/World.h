// Owns every node and runs the frames, with or without a window. There is one world at a time.
//
// A frame: posted calls and stage loads; input; pending starts; contacts; OnFrame; tweens, routines and delayed calls;
// drawing; end-of-frame waits; deferred destruction.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/world/Node.h"

namespace engine {

struct WorldState;

class World {
public:
    World();
    ~World();
    static World& Get();

    // One frame of `seconds` of real time. `draw`, when given, is called at the frame's drawing step.
    void Step(float seconds, const std::function<void()>& draw = {});

    // Runs the call at the start of the next frame. Any thread may post.
    void Post(std::function<void()> call);

    // The host's news. Pausing and quitting also save the settings.
    void SetPaused(bool paused);
    bool IsPaused() const;
    void SetFocus(bool focus);
    // Calls OnQuit, once.
    void Quit();
    // Destroys every node at once. Not during a frame.
    void Clear();

    // Asks the host to quit after this frame.
    void RequestQuit();
    bool IsQuitRequested() const;
    int TargetFrameRate() const;
    void SetTargetFrameRate(int framesPerSecond);

    const std::vector<Node*>& Roots() const;
    // In creation order.
    std::vector<Node*> Nodes(Search search = Search::ActiveOnly) const;
    std::vector<Component*> Components(Search search = Search::ActiveOnly) const;
    // The first node with that name, or at that path: from a root when it begins with '/', else from any node.
    Node* FindNode(std::string_view nameOrPath, Search search = Search::ActiveOnly) const;

    // T is a component class or an interface.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (Component* component : Components(search)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        const std::vector<T*> matches = FindAll<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    // An optional message to every active root and its active descendants.
    void SendToAll(std::string_view method, const Value& argument = {});

    int RoutineCount() const;

    // For the engine's own files.
    WorldState& State() const { return *state; }

private:
    friend class Stages;

    void RunStarts();
    void RunFrameCallbacks();
    void DestroyDoomed();
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void Notify(const std::function<void(Component&)>& callback) const;

    std::unique_ptr<WorldState> state;
};

}  // namespace engine
