// Scene's lookups: a member's camera and curtain, and the bounds of things in it.
#include "services/diagnostics/Debugger.h"
#include "ui/scene/SceneState.h"

namespace {

// A curtain reaches a little past the view.
constexpr float kCurtainOversize = 1.2f;
constexpr float kBannerShareOfHeight = 0.078125f;

}  // namespace

// Still returns null where an assertion lets the run go on, so the result needs a test.
Camera* Scene::GetCamera(Node* root) {
    Debugger::Assert(root != nullptr, "Scene.GetCamera sceneMember is null");
    if (!root) return nullptr;
    Debugger::Assert(GetHandler(*root) != nullptr);
    Node* cam = root->FindChild("cam");
    Camera* camera = cam ? cam->Find<Camera>() : nullptr;
    Debugger::Assert(camera != nullptr);
    return camera;
}

Node* Scene::GetCurtain(Node* root) {
    Debugger::Assert(root && GetHandler(*root));
    Node* curtain = root ? root->FindChild("curtain") : nullptr;
    Debugger::Assert(curtain && curtain->Find<HitBox>());
    return curtain;
}

void Scene::SetCurtain(Node* root, bool isOn) {
    Debugger::Assert(root != nullptr, "sceneMember is null");
    if (!root) return;
    Node* curtain = GetCurtain(root);
    Debugger::Assert(curtain != nullptr, "curtain is null");
    const Camera* camera = GetCamera(root);
    Debugger::Assert(camera != nullptr, "cam is null");
    HitBox* box = curtain ? curtain->Find<HitBox>() : nullptr;
    Debugger::Assert(box != nullptr, "boxCol is null");
    if (!camera || !box) return;

    if (isOn) {
        // Measured anew at each raise, since the popup area can change the view: a view of 10 by 6
        // gives a box of 12 by 7.2.
        box->size = Vec3(camera->ViewSize(), 1) * kCurtainOversize;
        // Such a view starts at the camera's origin instead of being centred on it, so the box
        // moves by half the view.
        if (camera->origin == Camera::Origin::BottomLeft) box->center = {camera->ViewSize() / 2.0f, 0};
    }
    // The handler hears of the change before the curtain node is switched, and also when the
    // curtain already was in that state.
    root->Send("OnCurtainActive", isOn, Delivery::Optional);
    curtain->SetActive(isOn);
}

void Scene::TurnOnCamera(Node& root, bool isOn) {
    if (Camera* camera = FindCameraForObject(root)) camera->SetEnabled(isOn);
    SetCurtain(&root, false);
}

Camera* Scene::SceneCamera() {
    Debugger::Assert(CurrentScene() != nullptr);
    return CurrentScene() ? GetCamera(CurrentScene()) : nullptr;
}

Camera* Scene::PopupCamera() {
    Debugger::Assert(IsPopupOpen());
    return IsPopupOpen() ? GetCamera(CurrentPopup()) : nullptr;
}

Camera* Scene::TopOverlayCamera() {
    Camera* top = nullptr;
    for (Node* overlay : SceneState::Get().overlayCache.Active()) {
        Camera* camera = GetCamera(overlay);
        // Starting from depth 0 means that an overlay camera at 0 or below is not chosen; of two
        // equal depths the first one stays.
        if (camera && camera->depth > (top ? top->depth : 0)) top = camera;
    }
    return top;
}

Camera* Scene::FindCameraForObject(Node& object) {
    for (Node* node = &object; node; node = node->Parent()) {
        // A handler with no camera below it does not end the climb; the next ancestor is tried.
        if (!GetHandler(*node)) continue;
        if (Camera* camera = node->FindBelow<Camera>()) return camera;
    }
    return nullptr;
}

Rect Scene::GetRenderBound(Node& object) {
    Rect bound = Rect::Around(object.Position(), Vec2(0));
    for (Renderer* renderer : object.FindAllBelow<Renderer>()) bound.Enclose(renderer->Bounds());
    return bound;
}

Rect Scene::GetBound(Node& object) {
    Rect bound = GetRenderBound(object);
    for (const Collider* collider : object.FindAllBelow<Collider>()) bound.Enclose(collider->Bounds());
    // For an object at (2, 3) with bounds from (1, 3) to (5, 5) the centre (3, 4) becomes (1, 1),
    // and the size stays (4, 2).
    return Rect::Around(bound.Center() - Vec2(object.Position()), bound.Size());
}

void Scene::BlockBanner(Camera& camera) {
    Node& node = camera.Owner();
    HitBox& box = node.Find<HitBox>() ? node.Get<HitBox>() : node.Add<HitBox>();
    const Rect view = camera.Extents();
    box.size = {view.Width(), view.Height() * kBannerShareOfHeight, 1};
    // A view from -5 to 5 gets a box 0.78125 high centred at -4.609375, so its lower edge meets
    // that of the view.
    box.center = {view.Center().x, view.min.y + box.size.y / 2, 0};
    box.SetEnabled(true);
}

bool Scene::SupportsFastBlur() {
    return text::Lower(Screen::GraphicsName()).find("adreno") == std::string::npos;
}
