/*
 * Builds the main camera and one named root for each kind of member, then hangs new members under
 * them. The roots take their names from Scene, and Member looks for those same names when it picks
 * a layer.
 */
#include "ui/kit/MemberRoots.h"

#include "ui/kit/Style.h"
#include "ui/scene/Scene.h"

MemberRoots::MemberRoots(Stage& stage)
    : mainCamera(AddMainCamera(stage)),
      scenes(stage.AddRoot(std::string(Scene::kGameSceneName))),
      overlays(stage.AddRoot(std::string(Scene::kUIOverlayName))),
      popups(stage.AddRoot(std::string(Scene::kPopupWndName))) {}

Camera& MemberRoots::AddMainCamera(Stage& stage) {
    auto& camera = stage.AddRoot("MainCamera").Add<Camera>();
    camera.isMain = true;
    camera.layers = MaskOf(0);
    camera.background = Palette::kNight;
    return camera;
}

Node& MemberRoots::Add(Node& parent, std::string name, const Layout& layout) {
    Node& root = parent.AddChild(std::move(name));
    // The root is switched off before the layout runs, so components that the layout adds do not
    // wake while they are only partly wired.
    root.SetActive(false);
    layout(root);
    return root;
}
