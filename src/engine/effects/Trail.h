// A ribbon along the way that its node has come, narrowing and fading towards its tail.
#pragma once

#include <deque>
#include <string>

#include "engine/draw/Picture.h"
#include "engine/draw/Renderer.h"

namespace engine {

struct TrailStyle {
    // Its middle column is stretched along the ribbon; none gives plain colour.
    std::string picture;
    // How long a point of the way lasts.
    float seconds = 0.3f;
    // In world units.
    float headWidth = 0.6f;
    float tailWidth = 0;
    Color headColor = Color::White();
    Color tailColor = Color::White().WithAlpha(0);
    Blend blend = Blend::Normal;
};

class Trail : public Renderer {
public:
    explicit Trail(TrailStyle style = {});

    // Erases the ribbon so far.
    void Clear() { way.clear(); }

    TrailStyle style;

protected:
    void OnDisable() override { Clear(); }
    void BuildMesh(Mesh& mesh) override;
    void PrepareToDraw(float) override;

private:
    struct Mark {
        Vec2 position;
        double time;
    };

    std::shared_ptr<const Picture> picture;
    std::deque<Mark> way;
};

}  // namespace engine
