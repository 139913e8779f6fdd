// Text in its node's canvas rectangle: wrapped to its width, aligned in it, and shrunk when it would not fit.
#pragma once

#include "engine/text/Label.h"

namespace engine {

class CanvasLabel : public Label {
public:
    // `size` is the em in canvas units.
    explicit CanvasLabel(std::string text = {}, float size = 30, Color color = Color::White(),
                         Vec2 align = Align::Center);

    Rect LocalBounds() override;

protected:
    void BuildMesh(Mesh& mesh) override;
    void PrepareToDraw(float pixelsPerUnit) override;

private:
    void FitToRect();

    Rect fittedArea;
};

}  // namespace engine
