/*
 * Opens a stream at the texture's own size, then on each frame copies a new picture, if there is
 * one, into the texture. A stream that reports an error is logged and dropped.
 */
#include "services/promotion/VideoPlayer.h"

#include <fmt/format.h>

#include "device/Device.h"
#include "engine/Vocabulary.h"

namespace Quentara {

void VideoPlayer::Play() {
    frameCount = 0;
    stream = device::Device::Get().video->Play(url, targetTexture->Width(), targetTexture->Height());
}

void VideoPlayer::OnFrame() {
    if (!stream) return;
    // No pixels and no error means nothing new: the last picture stays.
    if (const auto pixels = stream->Advance(Time::RealDelta()); !pixels.empty()) {
        targetTexture->Write(0, 0, {targetTexture->Width(), targetTexture->Height(), {pixels.begin(), pixels.end()}});
        ++frameCount;
    } else if (!stream->Error().empty()) {
        Log::Error(fmt::format("Cannot play {}: {}", url, stream->Error()));
        Stop();
    }
}

}  // namespace Quentara
