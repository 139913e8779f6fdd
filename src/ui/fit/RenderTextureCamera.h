// Switches the camera on its node off, and captures what it sees on request.
#pragma once

#include <memory>

#include "engine/Vocabulary.h"
#include "engine/draw/Texture.h"

class RenderTextureCamera : public Component {
public:
    bool useFullScreen = false;
    int width = 256;
    int height = 256;
    // Kept for hosts whose textures have smaller copies; the desktop's have none.
    bool useMipMap = false;

    std::shared_ptr<engine::Texture> BuildTexture2D();
    // Fills a texture of at least `width` by `height`.
    void BuildTexture2D(engine::Texture& texture);
    // The picture that the camera takes of nothing: its background.
    engine::Image Clear();

protected:
    void OnWake() override;

private:
    engine::Image Render() { return Owner().Get<Camera>().Capture(width, height); }
};
