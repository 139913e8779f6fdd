/*
 * Takes pictures with a camera that is otherwise off, into a new texture, a given one or a plain
 * image.
 */
#include "ui/fit/RenderTextureCamera.h"

void RenderTextureCamera::OnWake() {
    if (useFullScreen) {
        width = Screen::Width();
        height = Screen::Height();
    }
    Owner().Get<Camera>().SetEnabled(false);
}

std::shared_ptr<engine::Texture> RenderTextureCamera::BuildTexture2D() {
    return std::make_shared<engine::Texture>(Render());
}

void RenderTextureCamera::BuildTexture2D(engine::Texture& texture) {
    texture.Write(0, 0, Render());
}

engine::Image RenderTextureCamera::Clear() {
    LayerMask& layers = Owner().Get<Camera>().layers;
    // The mask is emptied for one capture only; unless it were put back, later pictures would lack
    // their objects too.
    const LayerMask seen = std::exchange(layers, 0);
    engine::Image image = Render();
    layers = seen;
    return image;
}
