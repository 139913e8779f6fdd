#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace device {

// A video that is playing, in a loop and without sound. Destroying it stops it.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    // Lets time pass and gives the next picture when one is due (RGBA, top row first, valid until the next call);
    // otherwise nothing. Never waits for the decoder.
    virtual std::span<const std::uint8_t> Advance(float seconds) = 0;

    // Why the video has stopped; empty while it plays.
    virtual const std::string& Error() const = 0;
};

// Video playback.
class Video {
public:
    virtual ~Video() = default;

    // Plays an MP4 from an http, https or file address, fitted into a picture of the given size in pixels.
    virtual std::unique_ptr<VideoStream> Play(const std::string& url, int width, int height) = 0;
};

}  // namespace device
