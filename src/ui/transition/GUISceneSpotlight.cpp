/*
 * Works an iris that is built on first use and kept in static references for later calls. Show and
 * Hide share one path: make sure the iris exists, finish the running tween, choose the shape, then
 * tween the spot's scale between 0 and `amount`. The spot must rest at scale 0 between an opening
 * and the next closing, since Show tweens towards the scale it finds. If the iris can't be made,
 * both calls do nothing.
 */
#include "ui/transition/GUISceneSpotlight.h"

#include "services/diagnostics/Debugger.h"
#include "ui/kit/Style.h"

namespace {

constexpr const char* kIrisTemplate = "Spotlight";
constexpr const char* kImageTemplate = "transition/spotImg";
constexpr int kIrisLayer = 63;
constexpr float kIrisCameraDepth = 1000;

// The rim runs clockwise from straight up; every second vertex lies at `evenRadius`.
Mesh FanMesh(int rimCount, float evenRadius) {
    Mesh mesh;
    mesh.vertices.emplace_back();
    for (int c = 1; c <= rimCount; ++c) {
        const float degrees = -360.0f * static_cast<float>(c - 1) / static_cast<float>(rimCount);
        // Only an even rim count alternates cleanly. In the star's 10, c = 1, 3, 5, 7 and 9 are
        // the tips at radius 1 and the others the notches at 0.5.
        mesh.vertices.push_back({.position = Rotated({0, c % 2 == 0 ? evenRadius : 1}, degrees)});
        // The modulo closes the fan: with 6 rim vertices the last triangle is 0, 6, 1.
        mesh.indices.insert(mesh.indices.end(), {0, c, c % rimCount + 1});
    }
    return mesh;
}

void MakeClosedHole(Renderer& renderer) {
    renderer.SetBlending(Blend::Hole);
    renderer.Owner().SetLocalScale(Vec3(0));
}

void BuildIris(Node& root) {
    root.SetLayer(kIrisLayer);
    root.AddChild("plane").Add<Shape>(Vec2(1), Palette::kNight).SetBlending(Blend::Dim);
    MakeClosedHole(root.AddChild("spot").Add<Shape>(GUISceneSpotlight::GetCircleMesh()));
    auto& camera = root.AddChild("cam").Add<Camera>();
    camera.layers = MaskOf(kIrisLayer);
    camera.depth = kIrisCameraDepth;
}

}  // namespace

void GUISceneSpotlight::RegisterTemplates() {
    Templates::Register(kIrisTemplate, BuildIris);
    Templates::Register(kImageTemplate, [](Node& node) { MakeClosedHole(node.Add<Sprite>("ui_iris_lotus")); });
}

void GUISceneSpotlight::Show(float sec, std::string_view mode) {
    if (!SInit()) return;
    // An opening that is a frame short of its end would switch the iris off in the middle of this closing.
    Tweens::Complete(*spot);
    // Comes after the completion above, because that may run Completed, which switches the iris
    // off.
    spotlight->SetActive(true);
    ChooseShape(mode);
    // From makes the given scale the start and the current scale, 0, the end.
    spot->Tween().Scale({amount, amount, 1}, sec).From();
}

void GUISceneSpotlight::Hide(float sec, std::string_view mode) {
    if (!SInit()) return;
    // Has to precede ChooseShape, which can point `spot` at another node and so lose hold of the
    // tween on the old one.
    Tweens::Complete(*spot);
    ChooseShape(mode);
    spot->Tween().Scale({amount, amount, 1}, sec).Ease(Ease::InQuad).OnComplete(Completed);
}

Mesh GUISceneSpotlight::GetStarMesh() {
    return FanMesh(10, 0.5f);
}

Mesh GUISceneSpotlight::GetCircleMesh() {
    return FanMesh(30, 1);
}

Mesh GUISceneSpotlight::GetHexagonMesh() {
    return FanMesh(6, 1);
}

bool GUISceneSpotlight::SInit() {
    if (spotlight) return true;
    Node* iris = Templates::Make(kIrisTemplate);
    if (!iris) return false;
    iris->SetName(kSpotlightTag);
    iris->KeepAcrossStages();
    iris->SetLocalPosition({0, 0, -150});
    plane = iris->Child("plane");
    spot = iris->Child("spot");
    cam = iris->Child("cam");
    spotlight = iris;
    // Measures through `cam` and resizes `plane`, so both must be found first.
    UpdateScale();
    return true;
}

void GUISceneSpotlight::UpdateScale() {
    const Vec2 size = GetScreenSize();
    // The fans have radius 1, so the scale is the hole's radius. A 6 by 8 view has a diagonal of
    // 10 and an amount of 20: even the star's notches then lie 10 from the centre, beyond the
    // corners at 5.
    amount = 2 * glm::length(size);
    plane->SetLocalScale({size, 0.1f});
}

Vec2 GUISceneSpotlight::GetScreenSize() {
    const Camera* camera = cam->Find<Camera>();
    Debugger::Assert(camera != nullptr);
    return camera ? camera->ViewSize() : Vec2(0);
}

void GUISceneSpotlight::ChooseShape(std::string_view mode) {
    // The custom image has no mesh to replace, and once used it stays the spot.
    const auto setMesh = [](Mesh mesh) {
        if (auto* shape = spot->Find<Shape>()) shape->SetMesh(std::move(mesh));
    };
    if (mode == "StarSpotlight") {
        setMesh(GetStarMesh());
    } else if (mode == "Spotlight") {
        setMesh(GetCircleMesh());
    } else if (mode == "HexagonSpotlight") {
        setMesh(GetHexagonMesh());
        // The fan starts with a vertex straight up. Half of the 60 degrees between vertices turns
        // a flat side there.
        spot->SetRotation(30);
    } else if (mode == "Custom") {
        if (Node* image = GetCustomObject()) spot = image;
    }
}

Node* GUISceneSpotlight::GetCustomObject() {
    if (!spotImg && Templates::Find(kImageTemplate)) {
        spotImg = Templates::Make(kImageTemplate, spotlight);
        spotImg->SetName("spotImg");
        spotImg->SetLocalPosition({0, 0, 5});
    }
    // Without the template this yields null, and ChooseShape keeps the current spot.
    Debugger::Assert(spotImg != nullptr, "Not Find Resource \"transition/spotImg\"");
    return spotImg;
}

void GUISceneSpotlight::Completed() {
    spotlight->SetActive(false);
    spot->SetLocalScale(Vec3(0));
}
