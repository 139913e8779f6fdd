// The manager of the game's screens. A screen is a member: a child of one of the three member roots, addressed by its
// name, with a handler, a camera "cam" and a touch-swallowing "curtain". One scene is current, popups stack above it
// and overlays show beside it.
//
// Routines run their first step at once, so a screen may have been entered, or a popup closed and its callback run,
// before the call that asked for it returns.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Vocabulary.h"
#include "ui/scene/ScreenInterfaces.h"

class Transition;

class Scene {
public:
    using CloseCallback = std::function<void(const Value& result)>;
    struct PopupItem;

    // The member roots' names contain these.
    static constexpr std::string_view kGameSceneName = "GameScene";
    static constexpr std::string_view kPopupWndName = "PopupWnd";
    static constexpr std::string_view kUIOverlayName = "UIOverlay";

    static inline std::function<void()> onSceneEntered;
    static inline std::function<void()> onSceneLeaved;
    static inline std::function<void()> onPopupOpened;
    static inline std::function<void()> onPopupClosed;

    // Registers the members and switches them off; false when a member root is missing.
    static bool Init();
    static void ChangeTo(const std::string& sceneName, const Value& param = {});
    static bool Back(const Value& param = {});
    static void ClearHistory();
    static void AddHistory(const std::string& name);
    static Node* CurrentScene();
    // From the start of a change, or of a stage replacement, until its scene has been entered.
    static bool IsChangingScene();
    // Seconds of a whole change, half out and half in.
    static float SceneChangeTime();
    static void SetSceneChangeTime(float seconds);

    static std::string TransitionName();
    static void SetTransitionName(const std::string& name);
    static Transition& CreateTransition(const std::string& sceneName, bool isEnter);

    // For transitions only.
    static void OnWillLeaveScene();
    static void OnDidLeaveScene(Node* nextScene);
    static void OnWillEnterScene(const Value& param);
    static void OnDidEnterScene();

    // Replaces the whole stage, by way of `loadingScene` unless that is "PASS", and enters a member of the new one.
    static void ChangeEngineScene(const std::string& uSceneName, const std::string& sceneName, const Value& param,
                                  const std::string& loadingScene);
    static Routine LoadAdditiveScene(std::string sname, float minTranstionSec);
    // While this is true a loading stage must stay passive, and a new director must open no first screen.
    static bool IsChangingEngineScene();
    static float LoadingProgress();
    static void SetLoadingProgress(float progress);

    // Where popups are drawn and touched, in screen points; the whole screen when empty. A scene that keeps part of the
    // screen for controls of its own narrows it while it is current. The cameras, curtains and backdrops of open popups
    // follow at once; what a popup placed once against its view when it was built (anchors, pictures laid to the
    // screen) follows when it is shown again.
    static void SetPopupArea(std::optional<Rect> area);
    static std::optional<Rect> PopupArea();

    static bool ShowPopup(const std::string& popupName, const Value& param = {}, CloseCallback onClose = {});
    // Shows it now when no popup is open, else when the top one has closed.
    static void QueuePopup(const std::string& popupName, const Value& param = {}, CloseCallback onClose = {});
    // Closes the current popup; refused while any popup shows or closes.
    static bool ClosePopup(const std::string& popupName, const Value& result = {});
    static Node* CurrentPopup();
    static bool IsPopupOpen();
    static bool IsPopupOpen(std::string_view popupName);
    static bool IsPopupClosing();
    static int PopupShowAnimationCount();
    static bool IsPopupShowing() { return PopupShowAnimationCount() > 0; }
    static bool RegistPopup(Node& root);
    static void ClearQueuePopup();
    static void ClearPopupStack();

    static void ShowOverlay(const std::string& overlayName, const Value& param = {});
    static void CloseOverlay(const std::string& overlayName);

    // Every form puts the curtains on; `enableCurtain` and a message add the busy overlay. One Unlock ends all locks.
    static void Lock() { Lock(false, {}); }
    static void Lock(bool enableCurtain) { Lock(enableCurtain, "Loading..."); }
    static void Lock(const char* message) { Lock(true, message); }
    static void Lock(const std::string& message) { Lock(true, message); }
    static void Lock(bool enableCurtain, const std::string& message);
    static void Unlock();
    static bool IsLocked();

    static bool EnableAndroidEscapeEvent();
    static void SetEnableAndroidEscapeEvent(bool enable);
    static void OnAndroidEscape();
    static void Escape();

    // To the current scene, the active popups from the top down and the active overlays, where they carry a T.
    template <class T>
    static bool SendMessage(std::string_view messageName, const Value& param = {}, Delivery kind = Delivery::Required) {
        return SendToMembers(&HasHandlerTyped<T>, messageName, param, kind);
    }

    static IHandlerBase* GetHandler(const Node& root) { return root.Find<IHandlerBase>(); }
    static Camera* GetCamera(Node* root);
    static Node* GetCurtain(Node* root);
    static void SetCurtain(Node* root, bool isOn);
    static void TurnOnCamera(Node& root, bool isOn);

    static Camera* SceneCamera();
    static Camera* PopupCamera();
    static Camera* TopOverlayCamera();
    static Camera* FindCameraForObject(Node& object);

    template <class T>
    static bool HasHandlerTyped(const Node& object) {
        return object.Find<T>() != nullptr;
    }
    template <class T>
    static T* GetHandlerTyped(const Node& object) {
        return object.Find<T>();
    }
    // The object or its nearest ancestor that carries a T.
    template <class T>
    static Node* FindHandler(Node& object) {
        Node* node = &object;
        while (node && !HasHandlerTyped<T>(*node)) node = node->Parent();
        return node;
    }
    static Node* FindSceneRoot(Node& object) { return FindHandler<IGameScene>(object); }
    static bool IsSceneRoot(const Node& object) { return HasHandlerTyped<IGameScene>(object); }
    static Node* FindInChildren(Node& object, std::string_view name) {
        return object.FindNamed(name, Search::ActiveOnly);
    }

    // In world space, around the object's position and everything drawn below it.
    static Rect GetRenderBound(Node& object);
    // The same with the colliders too, relative to the object's position.
    static Rect GetBound(Node& object);
    static Vec2 GetCameraSizeInWorldSpace(const Camera& camera) { return camera.ViewSize(); }
    // Keeps touches off the strip at the bottom of the view where the banner lies.
    static void BlockBanner(Camera& camera);
    static bool SupportsFastBlur();

private:
    static bool SendToMembers(bool (*isWanted)(const Node&), std::string_view messageName, const Value& param,
                              Delivery kind);
};
