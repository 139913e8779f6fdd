// Sets a scene's, popup's or overlay's root up for Scene: a layer of its own, the camera "cam" that alone sees it, and
// the "curtain". The root must already hang under its member root. Keep widgets at z above kCurtainZ + 1.
#pragma once

#include "ui/kit/Panel.h"
#include "ui/scene/MemberHandler.h"

class Member : public Panel {
public:
    static constexpr float kCurtainZ = -69;

    explicit Member(Node& memberRoot);

    Node& root;
    Camera& cam;
    Node& curtain;

    // Adds the handler to the root, with its camera and curtain filled in.
    template <std::derived_from<MemberHandler> T>
    T& Handler() const {
        T& handler = root.Add<T>();
        handler.cam = cam;
        handler.curtain = curtain;
        return handler;
    }

    // Covers the whole view and keeps touches from the screens below.
    Sprite& Backdrop(Color color = Palette::kBackdrop, float z = 2) const;
    // A picture that covers the view, keeping its proportions.
    Sprite& Background(std::string_view picture, float z = 5) const;
};
