// What a stage needs before it can hold screens: the main camera and the three member roots. Members are added
// switched off, so each wakes when it is first shown.
#pragma once

#include <functional>
#include <string>

#include "engine/Vocabulary.h"

class MemberRoots {
public:
    using Layout = std::function<void(Node& root)>;

    explicit MemberRoots(Stage& stage);
    // An always active camera that clears the screen and sees layer 0, which no member uses.
    static Camera& AddMainCamera(Stage& stage);

    Node& AddScene(std::string name, const Layout& layout) const { return Add(scenes, std::move(name), layout); }
    Node& AddPopup(std::string name, const Layout& layout) const { return Add(popups, std::move(name), layout); }
    Node& AddOverlay(std::string name, const Layout& layout) const { return Add(overlays, std::move(name), layout); }

    Camera& mainCamera;
    Node& scenes;
    Node& overlays;
    Node& popups;

private:
    static Node& Add(Node& parent, std::string name, const Layout& layout);
};
