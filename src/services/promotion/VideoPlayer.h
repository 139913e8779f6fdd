// Plays a video, in a loop and without sound, into a texture. It stops when its node is switched off.
#pragma once

#include <memory>
#include <string>

#include "device/Video.h"
#include "engine/draw/Texture.h"
#include "engine/world/Component.h"

namespace Quentara {

class VideoPlayer : public engine::Component {
public:
    // An http, https or file address.
    std::string url;
    std::shared_ptr<engine::Texture> targetTexture;

    // From the beginning. On a node that is switched off, the video begins when it is switched on.
    void Play();
    void Stop() { stream.reset(); }
    bool IsPlaying() const { return stream != nullptr; }
    // How many pictures have been shown since the last Play().
    int FrameCount() const { return frameCount; }

protected:
    void OnDisable() override { Stop(); }

private:
    void OnFrame() override;

    std::unique_ptr<device::VideoStream> stream;
    int frameCount = 0;
};

}  // namespace Quentara
