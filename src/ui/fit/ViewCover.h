// Keeps its node's sprite and touch box a share larger than a camera's view, in world units, so that they cover that
// view whatever shape it takes: a popup drawn into part of the screen has a view of that part's shape. It fits them as
// it is enabled, and again when told that the view has changed.
#pragma once

#include "engine/Vocabulary.h"

class ViewCover : public Component {
public:
    // Of the view's size on each side, so that no edge shows while the camera's node moves a little.
    static constexpr float kOversize = 1.1f;

    // Given at once, as an active node fits it as soon as it is added.
    explicit ViewCover(Camera& cam) : cam(cam) {}

    Ref<Camera> cam;

    // The size that covers the camera's view.
    Vec2 CoverSize() const { return cam->ViewSize() * kOversize; }
    // To the view as it is now.
    void Fit();

protected:
    void OnEnable() override { Fit(); }

private:
    Vec2 fitted{0};
};
