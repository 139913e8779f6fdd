/*
 * Gives a member root its layer, camera and curtain, and adds the pictures that fill its view. The
 * constructor finds the kind of member from the parent's name and the layer from the root's place
 * among its siblings. Backdrop and Background then size themselves by that camera's view.
 */
#include "ui/kit/Member.h"

#include "engine/base/Error.h"
#include "ui/fit/ViewCover.h"
#include "ui/scene/Scene.h"
#include "ui/touch/Kit2dUICamera.h"

namespace {

// The members of one kind take consecutive layers. Layer 0 is the main camera's and 63 the iris's.
struct KindPlan {
    std::string_view rootName;
    int firstLayer;
    int lastLayer;
    // Scene gives each popup its depth when it is shown.
    float cameraDepth;
};

constexpr KindPlan kKinds[] = {
    {Scene::kGameSceneName, 1, 7, 1}, {Scene::kUIOverlayName, 8, 11, 2}, {Scene::kPopupWndName, 12, 62, 3}};

const KindPlan& KindOf(const Node& root) {
    for (const KindPlan& kind : kKinds) {
        const bool isUnderIt = root.Parent() && root.Parent()->Name().find(kind.rootName) != std::string::npos;
        // The layer is the first of the kind plus the sibling index: the fourth popup, index 3,
        // gets 12 + 3 = 15. Index 50 gets 62, the last one, and index 51 falls through to the
        // error.
        if (isUnderIt && kind.firstLayer + root.SiblingIndex() <= kind.lastLayer) return kind;
    }
    throw engine::Error("No layer for " + root.Path() + ": it needs a member root with room for it");
}

Camera& AddCamera(Node& root) {
    const KindPlan& kind = KindOf(root);
    // The root's layer must be set before the camera's mask is made from it below.
    root.SetLayer(kind.firstLayer + root.SiblingIndex());
    Node& node = root.AddChild("cam");
    auto& camera = node.Add<Camera>();
    camera.layers = MaskOf(root.Layer());
    camera.depth = kind.cameraDepth;
    node.Add<Kit2dUICamera>();
    return camera;
}

}  // namespace

// The members are initialised in the order root, cam, curtain, and the curtain's touch box needs
// the camera's view size.
Member::Member(Node& memberRoot)
    : Panel(memberRoot), root(memberRoot), cam(AddCamera(root)), curtain(root.AddChild("curtain", {0, 0, kCurtainZ})) {
    curtain.Add<HitBox>(cam.ViewSize());
}

Sprite& Member::Backdrop(Color color, float z) const {
    const Vec2 cover = cam.ViewSize() * ViewCover::kOversize;
    Sprite& backdrop = Plate("bg", "ui_white", {0, 0, z}, cover);
    backdrop.SetTint(color);
    backdrop.Owner().Add<HitBox>(cover);
    backdrop.Owner().Add<ViewCover>(cam);
    return backdrop;
}

Sprite& Member::Background(std::string_view picture, float z) const {
    Sprite& background = Image("background", picture, {0, 0, z});
    // The larger factor covers both directions: a 10 by 10 picture in a 10 by 20 view has factors
    // 1 and 2, so it is drawn 20 by 20 and overhangs at the sides. Without a picture the scale
    // stays 1.
    const Vec2 factors = cam.ViewSize() / background.Size();
    if (background.CurrentPicture()) background.SetScale(Vec2(std::max(factors.x, factors.y)));
    return background;
}
