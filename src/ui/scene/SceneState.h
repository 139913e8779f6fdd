// What Scene remembers, shared by its source files and private to them.
#pragma once

#include <memory>
#include <vector>

#include "core/toolkit/CircularQuene.h"
#include "ui/scene/Scene.h"

// An entry of the popup stack, with the popups that wait for it to close.
struct Scene::PopupItem {
    PopupItem(Node& popup, Value param, CloseCallback callback)
        : popup(popup), param(std::move(param)), callback(std::move(callback)) {}

    bool HasNext() const { return !queue.empty(); }
    void Append(PopupItem item) { queue.push_back(std::move(item)); }
    // Becomes the first waiting entry, and keeps the rest of the queue.
    void Next();
    // Everything but the queue.
    void CopyTo(PopupItem& other) const;

    Ref<Node> popup;
    bool hasShown = false;
    Value param;
    CloseCallback callback;
    std::vector<PopupItem> queue;
};

// The members of one kind, in child order.
class MemberRegistry {
public:
    Node* Find(std::string_view name) const;
    // The same, asserting that "'name' <complaint>" is not the case.
    Node* Require(const std::string& name, std::string_view complaint) const;
    // Replaces a member of the same name.
    void Add(Node& member);
    void Clear() { members.clear(); }
    std::vector<Node*> Active() const;

private:
    std::vector<std::pair<std::string, Ref<Node>>> members;
};

// The one close that runs, from ClosePopup until the opener's callback.
struct PopupClose {
    Ref<Node> popup;
    Scene::CloseCallback callback;
    Value result;
    bool hasAnnounced = false;
    bool hasLeft = false;
};

struct SceneState {
    static constexpr int kHistoryLength = 10;

    static SceneState& Get();

    // The current scene and every active overlay.
    void SetBaseCurtains(bool isOn) const;
    // Forgets the entries whose popups went with a replaced stage.
    void DropGonePopups();

    Ref<Node> currentScene;
    Ref<Node> currentPopup;
    MemberRegistry sceneCache;
    MemberRegistry popupCache;
    MemberRegistry overlayCache;
    // The top is the back.
    std::vector<Scene::PopupItem> popupStack;
    CircularQuene<std::string> sceneHistory{kHistoryLength};
    float popupBaseDepth = 0;
    // Every popup camera's viewport.
    std::optional<Rect> popupArea;
    float sceneChangeTime = 1;
    bool moveBackward = false;
    bool hasEnteredFirstScene = false;
    float loadingProgress = 0;
    int engineSceneChanges = 0;
    // Scene changes and stage replacements whose routines run, whoever started them.
    int sceneChanges = 0;

    bool isLocked = false;
    std::shared_ptr<PopupClose> closing;
    int popupShowAnimationCount = 0;
    // Since the last accepted back key.
    float passTime = 0;
    bool enableAndroidEscapeEvent = false;
};

// Counts a running change for as long as the routine that holds it lives, also when it is stopped.
class RunningChange {
public:
    RunningChange() { ++SceneState::Get().sceneChanges; }
    ~RunningChange() { --SceneState::Get().sceneChanges; }
    RunningChange(const RunningChange&) = delete;
    RunningChange& operator=(const RunningChange&) = delete;
};

// A member's messages carry its own root in place of an absent parameter.
inline Value ParamOrRoot(const Value& param, Node& root) {
    return param.IsNothing() ? Value(root) : param;
}

// The first steps of showing any member: it is switched on and told to get ready.
void ActivateMember(Node& root);
