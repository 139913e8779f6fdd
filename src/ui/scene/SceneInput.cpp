// Scene's overlays, lock, back key and broadcast.
#include <ranges>

#include "services/diagnostics/Debugger.h"
#include "ui/busy/IndicatorWithMessage.h"
#include "ui/scene/SceneState.h"
#include "ui/touch/Kit2dUIManager.h"

namespace {

constexpr float ESCAPE_TIME_INTERVAL = 1;
constexpr std::string_view kOverlayNotFound = "overlay not found.";

// Popups under the top one and the screens below them had their curtains raised when the top one
// was shown, so just the front needs changing here.
void SetFrontCurtains(bool isOn) {
    if (Node* popup = Scene::CurrentPopup()) {
        Scene::SetCurtain(popup, isOn);
    } else {
        SceneState::Get().SetBaseCurtains(isOn);
    }
}

}  // namespace

void Scene::ShowOverlay(const std::string& overlayName, const Value& param) {
    Node* overlay = SceneState::Get().overlayCache.Require(overlayName, kOverlayNotFound);
    if (!overlay) return;
    ActivateMember(*overlay);
    overlay->Send("OnEnterUIOveray", ParamOrRoot(param, *overlay));
    // An overlay opened under a popup or a lock starts with its curtain up.
    SetCurtain(overlay, IsPopupOpen() || IsLocked());
}

void Scene::CloseOverlay(const std::string& overlayName) {
    Node* overlay = SceneState::Get().overlayCache.Require(overlayName, kOverlayNotFound);
    if (!overlay) return;
    overlay->Send("OnLeaveUIOveray");
    overlay->SetActive(false);
    SetCurtain(overlay, true);
}

void Scene::Lock(bool enableCurtain, const std::string& message) {
    Debugger::Log("Scene.Lock");
    SetFrontCurtains(true);
    if (enableCurtain) IndicatorWithMessage::Show(message);
    // Locks do not nest: the flag is a plain bool. While it is set, a popup that ends its show
    // animation keeps its curtain up.
    SceneState::Get().isLocked = true;
}

void Scene::Unlock() {
    Debugger::Log("Scene.UnLock");
    SetFrontCurtains(false);
    IndicatorWithMessage::Hide();
    SceneState::Get().isLocked = false;
}

bool Scene::IsLocked() {
    return SceneState::Get().isLocked;
}

bool Scene::EnableAndroidEscapeEvent() {
    return SceneState::Get().enableAndroidEscapeEvent;
}

void Scene::SetEnableAndroidEscapeEvent(bool enable) {
    SceneState& state = SceneState::Get();
    Event<>& inputUpdate = Kit2dUIManager::Instance().OnInputUpdate;
    // Dropping the old subscription first keeps a repeated enable from having the key handled
    // twice in a frame.
    inputUpdate.UnsubscribeStatic(&state);
    if (enable) inputUpdate.SubscribeStatic(&Scene::OnAndroidEscape, &state);
    state.enableAndroidEscapeEvent = enable;
}

void Scene::OnAndroidEscape() {
    // The clock runs on while the key is refused, and an early press does not reset it: after an
    // accepted press, one at 0.4 seconds is dropped and one at 1.1 passes.
    float& passTime = SceneState::Get().passTime;
    passTime += Time::Delta();
    // During a close the key would reach the screen below a popup that is still in view.
    if (IsLocked() || IsPopupClosing() || !Input::WasReleased(Key::Escape)) return;
    if (passTime < ESCAPE_TIME_INTERVAL) return;
    passTime = 0;
    Escape();
}

void Scene::Escape() {
    if (Node* front = IsPopupOpen() ? CurrentPopup() : CurrentScene()) {
        front->Send("OnEscape", {}, Delivery::Optional);
    } else {
        Log::Warning("Escape : Does not response any scene or popup.");
    }
}

// Returns whether a member was addressed, which says nothing about how it dealt with the message.
bool Scene::SendToMembers(bool (*isWanted)(const Node&), std::string_view messageName, const Value& param,
                          Delivery kind) {
    // Listed first, because a receiver may open or close members.
    const SceneState& state = SceneState::Get();
    // The current scene may be null here; the filter below removes it.
    std::vector<Node*> members{state.currentScene};
    for (const PopupItem& item : state.popupStack | std::views::reverse) {
        if (item.popup && item.popup->IsActive()) members.push_back(item.popup);
    }
    std::ranges::copy(state.overlayCache.Active(), std::back_inserter(members));
    std::erase_if(members, [&](const Node* member) { return !member || !isWanted(*member); });

    for (Node* member : members) member->Send(messageName, param, kind);
    return !members.empty();
}
