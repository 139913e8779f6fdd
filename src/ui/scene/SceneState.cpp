#include "ui/scene/SceneState.h"

#include <algorithm>

#include "services/diagnostics/Debugger.h"

void Scene::PopupItem::Next() {
    if (!HasNext()) return;
    queue.front().CopyTo(*this);
    queue.erase(queue.begin());
}

void Scene::PopupItem::CopyTo(PopupItem& other) const {
    other.popup = popup;
    other.param = param;
    other.callback = callback;
    other.hasShown = hasShown;
}

Node* MemberRegistry::Find(std::string_view name) const {
    for (const auto& [key, member] : members) {
        if (key == name) return member;
    }
    return nullptr;
}

Node* MemberRegistry::Require(const std::string& name, std::string_view complaint) const {
    Node* member = Find(name);
    Debugger::Assert(member != nullptr, "'" + name + "' " + std::string(complaint));
    return member;
}

void MemberRegistry::Add(Node& member) {
    std::erase_if(members, [&](const auto& entry) { return entry.first == member.Name(); });
    members.emplace_back(member.Name(), member);
}

std::vector<Node*> MemberRegistry::Active() const {
    std::vector<Node*> active;
    for (const auto& [name, member] : members) {
        if (member && member->IsActiveSelf()) active.push_back(member);
    }
    return active;
}

SceneState& SceneState::Get() {
    static SceneState state;
    return state;
}

void SceneState::SetBaseCurtains(bool isOn) const {
    if (currentScene) Scene::SetCurtain(currentScene, isOn);
    for (Node* overlay : overlayCache.Active()) Scene::SetCurtain(overlay, isOn);
}

// A popup that the game opens while the stage is being replaced, after the stack was dropped, goes with the old stage
// but would keep its entry: every popup of the new stage would stand above it, and those queued would wait for it.
void SceneState::DropGonePopups() {
    const auto isGone = [](const Scene::PopupItem& item) { return !item.popup || item.popup->IsDoomed(); };
    std::erase_if(popupStack, isGone);
    for (Scene::PopupItem& item : popupStack) std::erase_if(item.queue, isGone);
    if (!Scene::CurrentPopup()) currentPopup = popupStack.empty() ? Ref<Node>() : popupStack.back().popup;
}

void ActivateMember(Node& root) {
    root.SetActive(true);
    Debugger::AssertInspector(dynamic_cast<Component*>(Scene::GetHandler(root)));
    root.Send("DoDataExchange");
}
