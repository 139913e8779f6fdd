// Scene's popup stack.
#include <algorithm>
#include <ranges>

#include "core/platform/Context.h"
#include "core/toolkit/TaskManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/Configuration.h"
#include "services/diagnostics/Debugger.h"
#include "services/store/Coffrel.h"
#include "ui/fit/ViewCover.h"
#include "ui/popup/IAnimationHandler.h"
#include "ui/scene/SceneState.h"

using Tarnwell::Context;
using Tarnwell::Store::Coffrel;

namespace {

constexpr std::string_view kPopupNotFound = "popup not found.";

// Goes on once the popup's interstitial has closed, or at once when it has no zone in that direction.
void ShowInterstitialWithSceneLock(const Node& popup, bool isIn, AdManager::Callback interstitialClose) {
    const auto* config = AdManager::Config();
    if (Context::AdManager && config && config->GetZoneByCondition(popup.Name(), isIn)) {
        Context::AdManager->ShowInterstitial(popup.Name(), false, std::move(interstitialClose));
    } else {
        interstitialClose(false);
    }
}

bool AssertNotOnStack(const std::string& popupName) {
    const bool isAbsent = !Scene::IsPopupOpen(popupName);
    Debugger::Assert(isAbsent, "'" + popupName + "' popup aleady shown.");
    return isAbsent;
}

// A follower that still waits on the stack has no camera depth yet, so it does not count.
Node* ShownPopupBelowTop() {
    // The top entry is the one being shown, so the search starts below it.
    for (const Scene::PopupItem& item : SceneState::Get().popupStack | std::views::reverse | std::views::drop(1)) {
        if (item.hasShown) return item.popup;
    }
    return nullptr;
}

Routine CoShowPopupInternal(Ref<Node> popup, Value param, Ref<Node> prevPopup, bool skipAnim) {
    SceneState& state = SceneState::Get();
    if (popup) {
        if (prevPopup) {
            Scene::SetCurtain(prevPopup, true);
        } else {
            state.SetBaseCurtains(true);
        }
        ActivateMember(*popup);
        popup->Send("OnEnterPopup", ParamOrRoot(param, *popup));

        auto* animation = popup->Find<IAnimationHandler>();
        if (animation && skipAnim) animation->SkipShowAnimation();
        if (animation && !skipAnim) co_await TaskManager::StartRoutine(animation->CoShowAnimation());
    }
    // The stage may have been replaced meanwhile, and the popup with it.
    if (popup && popup == Scene::CurrentPopup() && !state.isLocked) Scene::SetCurtain(popup, false);
    // Runs even when the popup has gone, to match the increment in ShowTopPopup; a count left
    // above zero would make ClosePopup refuse for good. It comes before the message, so that
    // OnDidEnterPopup may close the popup.
    --state.popupShowAnimationCount;
    if (popup) popup->Send("OnDidEnterPopup", {}, Delivery::Optional);
}

// The popup's camera draws into the area, and what covers its view takes the view's new shape.
void UseArea(Node& popup, const std::optional<Rect>& area) {
    if (Camera* camera = Scene::GetCamera(&popup)) camera->viewport = area;
    for (ViewCover* cover : popup.FindAllBelow<ViewCover>()) cover->Fit();
}

// The show counts from here, so that nothing can close the popup while its interstitial is up.
void ShowTopPopup() {
    SceneState& state = SceneState::Get();
    Scene::PopupItem& item = state.popupStack.back();
    // Marked first, so that FinishClose does not show this entry a second time.
    item.hasShown = true;
    const Ref<Node> popup = item.popup;
    const Ref<Node> prevPopup = ShownPopupBelowTop();
    Debugger::Assert(popup != nullptr, "popup is null");
    if (!popup) return;
    Debugger::Log(">>>>>>>>>>>>>>> [ " + popup->Name() + " ]");

    Camera* camera = Scene::GetCamera(popup);
    Debugger::Assert(camera != nullptr, "popupCamera is null");
    const Camera* prevCamera = prevPopup ? Scene::GetCamera(prevPopup) : nullptr;
    // With a base of 4, the first popup gets depth 4, the next 5 and a third 6.
    if (camera) camera->depth = prevCamera ? prevCamera->depth + 1 : state.popupBaseDepth;
    UseArea(*popup, state.popupArea);

    ++state.popupShowAnimationCount;
    // The lambda takes copies, because an interstitial may outlast this call and the stack entry
    // may change before it runs.
    const auto show = [popup, prevPopup, param = item.param](bool skipAnim) {
        TaskManager::StartRoutine(CoShowPopupInternal(popup, param, prevPopup, skipAnim));
    };
    if (Coffrel::IsRich()) {
        show(false);
    } else {
        // This way skips the show animation, also when there is no zone and the callback runs at
        // once.
        ShowInterstitialWithSceneLock(*popup, true, [show](bool) { show(true); });
    }
}

// A follower that is closed before its show has nothing to leave.
bool IsShown(const PopupClose& close) {
    return close.popup && close.popup->IsActiveSelf();
}

void AnnounceClose(PopupClose& close) {
    // The flag is set before the message goes out, so a second call made from inside the handler
    // does not announce again.
    if (std::exchange(close.hasAnnounced, true) || !IsShown(close)) return;
    Scene::SetCurtain(close.popup, true);
    close.popup->Send("OnWillLeavePopup", {}, Delivery::Optional);
}

// Runs what is left of a close. Showing the same popup again calls it early, possibly from inside one of its messages,
// so each step first checks that the close is still the running one.
void FinishClose(std::shared_ptr<PopupClose> close) {
    SceneState& state = SceneState::Get();
    if (state.closing == close) AnnounceClose(*close);
    // hasLeft is set before the send, so a call made from inside OnLeavePopup goes straight on to
    // the rest of the close.
    if (state.closing == close && !std::exchange(close->hasLeft, true) && IsShown(*close)) {
        close->popup->Send("OnLeavePopup", {}, Delivery::Optional);
    }
    if (state.closing != close) return;

    if (close->popup) close->popup->SetActive(false);
    // With a follower waiting, the top entry is the follower itself, and the screens below it keep
    // the curtains that the closed popup had raised.
    if (state.popupStack.empty()) {
        state.SetBaseCurtains(false);
    } else {
        Scene::SetCurtain(state.popupStack.back().popup, false);
    }
    // Cleared before the callback, because ClosePopup refuses while a close is running and the
    // callback may want to close another popup.
    state.closing = nullptr;

    // A failing callback must not strand the follower.
    if (close->callback) engine::Guarded([&] { close->callback(close->result); });
    // The callback may have changed the stack. If A has follower B and A's callback opens C, C is
    // on top and already shown, so B waits; when C closes, B is the unshown top and is shown here.
    if (!state.closing && !state.popupStack.empty() && !state.popupStack.back().hasShown) ShowTopPopup();
}

Routine CoClosePopupInternal(std::shared_ptr<PopupClose> close, bool skipAnim) {
    AnnounceClose(*close);
    // Announcing may have ended this close already; hiding the popup then would work against its
    // new show.
    if (!skipAnim && SceneState::Get().closing == close && IsShown(*close)) {
        auto* animation = close->popup->Find<IAnimationHandler>();
        if (animation) co_await TaskManager::StartRoutine(animation->CoHideAnimation());
    }
    FinishClose(close);
}

// The close counts from here, so that nothing else is closed while its interstitial is up.
void ClosePopupInternal(const std::shared_ptr<PopupClose>& close) {
    SceneState::Get().closing = close;
    const Node& popup = *close->popup;
    Debugger::Log("<<<<<<<<<<<<<<< [ " + popup.Name() + " ]");
    // Where an interstitial can be shown, it takes the place of the hide animation.
    if (!Coffrel::IsRich() && Context::AdManager &&
        Context::AdManager->IsPossibleToShowInterstitial(popup.Name(), false)) {
        ShowInterstitialWithSceneLock(popup, false,
                                      [close](bool) { TaskManager::StartRoutine(CoClosePopupInternal(close, true)); });
    } else {
        TaskManager::StartRoutine(CoClosePopupInternal(close, false));
    }
}

// The popup's place on the stack goes to its first follower, when it has one.
std::shared_ptr<PopupClose> PopTop(const Value& result) {
    SceneState& state = SceneState::Get();
    auto close = std::make_shared<PopupClose>(PopupClose{.popup = state.currentPopup, .result = result});
    if (!state.popupStack.empty()) {
        Scene::PopupItem& top = state.popupStack.back();
        // Taken while the entry still belongs to the closing popup.
        close->callback = top.callback;
        if (top.HasNext()) {
            top.Next();
        } else {
            state.popupStack.pop_back();
        }
    }
    // The next popup is current from now on, while the closing one may still be animating out;
    // that one is reached through state.closing.
    state.currentPopup = state.popupStack.empty() ? Ref<Node>() : state.popupStack.back().popup;
    return close;
}

std::string NameList(auto&& items) {
    std::string names;
    for (const Scene::PopupItem& item : items) {
        if (item.popup) names += " " + item.popup->Name();
    }
    return names;
}

}  // namespace

void Scene::SetPopupArea(std::optional<Rect> area) {
    SceneState& state = SceneState::Get();
    state.popupArea = area;
    for (const PopupItem& item : state.popupStack) {
        // A waiting follower gets the stored area from ShowTopPopup when its turn comes.
        if (!item.hasShown || !item.popup) continue;
        Node* popup = item.popup;
        UseArea(*popup, area);
        // A raised curtain takes the new view's size.
        if (const Node* curtain = GetCurtain(popup); curtain && curtain->IsActiveSelf()) SetCurtain(popup, true);
    }
}

std::optional<Rect> Scene::PopupArea() {
    return SceneState::Get().popupArea;
}

bool Scene::ShowPopup(const std::string& popupName, const Value& param, CloseCallback onClose) {
    SceneState& state = SceneState::Get();
    Node* popup = state.popupCache.Require(popupName, kPopupNotFound);
    if (!popup) return true;
    while (state.closing && state.closing->popup == popup) FinishClose(state.closing);
    // Tested after the loop, because a close callback run there may have put this popup on the
    // stack again.
    if (!AssertNotOnStack(popupName)) return true;

    // The popup is current and on the stack before it shows, since ShowTopPopup works on the top
    // entry and the popup's handler may already ask for CurrentPopup.
    state.currentPopup = popup;
    state.popupStack.emplace_back(*popup, param, std::move(onClose));
    ShowTopPopup();
    if (onPopupOpened) onPopupOpened();
    return true;
}

void Scene::QueuePopup(const std::string& popupName, const Value& param, CloseCallback onClose) {
    SceneState& state = SceneState::Get();
    Node* popup = state.popupCache.Require(popupName, kPopupNotFound);
    if (!popup || !AssertNotOnStack(popupName)) return;
    if (state.popupStack.empty()) {
        ShowPopup(popupName, param, std::move(onClose));
    } else {
        // The follower belongs to the popup that is on top now. With A open and B queued, opening
        // and closing D on A does not bring up B; closing A does.
        state.popupStack.back().Append({*popup, param, std::move(onClose)});
    }
}

// True means that the close has begun, not that it is over. A refused call leaves the stack as it
// was, so the caller may try again later.
bool Scene::ClosePopup(const std::string& popupName, const Value& result) {
    SceneState& state = SceneState::Get();
    if (!state.popupCache.Require(popupName, "is not exist.")) return false;
    if (IsPopupClosing() || IsPopupShowing()) {
        Log::Warning(IsPopupClosing() ? "Scene.ClosePopup : Another popup is closing."
                                      : "Scene.ClosePopup : Another popup is showing.");
        return false;
    }
    const Node* current = CurrentPopup();
    if (!current) return false;
    Debugger::Assert(current->Name() == popupName,
                     "'" + popupName + "' is not current popup. Current is " + current->Name());
    Debugger::Assert(!state.popupStack.empty() && state.popupStack.back().popup == current, "Popup stack piled wrong.");

    // PopTop comes first, so messages and callbacks sent during the close already find the next
    // popup as current.
    ClosePopupInternal(PopTop(result));
    // The hide animation or interstitial may still be running when this is called.
    if (onPopupClosed) onPopupClosed();
    return true;
}

Node* Scene::CurrentPopup() {
    Node* popup = SceneState::Get().currentPopup;
    // A popup that is about to be destroyed counts as none, so callers do not send to it.
    return popup && !popup->IsDoomed() ? popup : nullptr;
}

bool Scene::IsPopupOpen() {
    return CurrentPopup() != nullptr;
}

bool Scene::IsPopupOpen(std::string_view popupName) {
    // Looks at the popup each entry holds now, including a follower that has taken its place
    // unshown, but not at followers still queued.
    return std::ranges::any_of(SceneState::Get().popupStack,
                               [&](const PopupItem& item) { return item.popup && item.popup->Name() == popupName; });
}

bool Scene::IsPopupClosing() {
    return SceneState::Get().closing != nullptr;
}

int Scene::PopupShowAnimationCount() {
    return SceneState::Get().popupShowAnimationCount;
}

bool Scene::RegistPopup(Node& root) {
    MemberRegistry& popups = SceneState::Get().popupCache;
    if (popups.Find(root.Name())) {
        Log::Error("'" + root.Name() + "' is already registered.");
        return false;
    }
    popups.Add(root);
    root.SetActive(false);
    return true;
}

void Scene::ClearQueuePopup() {
    for (PopupItem& item : SceneState::Get().popupStack | std::views::reverse) {
        if (item.HasNext()) Debugger::Assert(false, "Deleted Queue Popup!" + NameList(item.queue));
        // The dropped followers' callbacks are not run; popups on the stack stay open.
        item.queue.clear();
    }
}

void Scene::ClearPopupStack() {
    auto& stack = SceneState::Get().popupStack;
    if (!stack.empty()) Debugger::Assert(false, "UnClosed Popup!" + NameList(stack | std::views::reverse));
    // The entries just go: no leave message is sent and no close callback runs.
    stack.clear();
}
