// Reads the pointer once a frame and routes it to the touch items, through the marked cameras from the topmost down.
// Thresholds are millimetres of the screen, turned into world units once.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Vocabulary.h"

class Kit2dUICamera;
class Kit2dUIItem;
class Kit2dUIScrollableArea;

class Kit2dUIManager : public Component {
public:
    static constexpr float BUTTON_EXPAND_THRESHOLD_MILLIMETER = 9;
    static constexpr float SCROLL_BEGIN_THRESHOLD_MILLIMETER = 1;
    static constexpr int MAX_MULTI_TOUCH_COUNT = 5;

    static inline float buttonExpandThreshold = 0;
    static inline float scrollBeginThreshold = 0;
    static inline float PIXEL_TO_MILLIMETER = 1;

    // Found or made on demand; it outlives stages.
    static Kit2dUIManager& Instance();
    static Kit2dUIManager* Instance__NoCreate() { return instance; }

    static void RegisterCamera(Kit2dUICamera& camera);
    static void UnregisterCamera(Kit2dUICamera& camera);

    LayerMask raycastLayerMask = engine::kAllLayers;
    Event<> OnAnyPress;
    // Once a frame after the routing, unless an item's message is running.
    Event<> OnInputUpdate;

    bool InputEnabled() const { return inputEnabled; }
    void SetInputEnabled(bool value) { inputEnabled = value; }
    bool UseMultiTouch() const { return useMultiTouch; }
    void SetUseMultiTouch(bool value) { useMultiTouch = value; }
    Kit2dUIItem* PressedUIItem() const { return pressedUIItem; }
    const std::array<Ref<Kit2dUIItem>, MAX_MULTI_TOUCH_COUNT>& PressedUIItems() const { return pressedUIItems; }
    Camera* UICamera() const { return uiCamera; }
    void SetUICamera(Camera* camera) { uiCamera = camera; }

    Camera* GetUICameraForControl(const Node& control) const;
    // Hands a press that is held at or below the item to the item itself.
    void OverrideClearAllChildrenPresses(Kit2dUIItem& item);

    void RegisterScrollableArea(Kit2dUIScrollableArea& area);
    bool UnRegisterScrollableArea(Kit2dUIScrollableArea& area);
    // Whether another area is being swiped.
    bool IsalreadyScrolling(const Kit2dUIScrollableArea& area) const;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void OnFrame() override;
    static Routine CoMeasureThresholds();
    void SortCameras();
    void CheckInputs();
    void CheckMultiTouchInputs();
    std::optional<engine::Touch> ReadTouch() const;
    std::optional<engine::Touch> ReadMouse() const;
    Kit2dUIItem* RaycastForUIItem(Vec2 screenPoint) const;
    void Route(const engine::Touch& touch, Ref<Kit2dUIItem>& pressed);

    static inline Ref<Kit2dUIManager> instance;
    static inline std::vector<Ref<Kit2dUICamera>> allCameras;

    std::vector<Ref<Kit2dUICamera>> sortedCameras;
    Ref<Camera> uiCamera;
    bool inputEnabled = true;
    bool useMultiTouch = false;
    Ref<Kit2dUIItem> pressedUIItem;
    engine::Touch firstPressedUIItemTouch;
    std::array<Ref<Kit2dUIItem>, MAX_MULTI_TOUCH_COUNT> pressedUIItems;
    std::vector<Ref<Kit2dUIScrollableArea>> scrollableAreas;
};
