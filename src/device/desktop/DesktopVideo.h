#pragma once

#include "device/Video.h"

namespace device {

// Plays videos through an `ffmpeg` child process. Where that is not installed, every stream reports an error.
class DesktopVideo : public Video {
public:
    std::unique_ptr<VideoStream> Play(const std::string& url, int width, int height) override;
};

}  // namespace device
