/*
 * Plays a video by running ffmpeg as a child that writes raw RGBA pictures into a pipe. Advance
 * gathers the bytes that have arrived and hands out a picture once it is both complete and due.
 * Nothing else sets the pace: while a finished picture waits, no more is read, the pipe fills up
 * and ffmpeg has to wait.
 */
#include "device/desktop/DesktopVideo.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "device/Web.h"

namespace device {
namespace {

constexpr int kFramesPerSecond = 24;
constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
constexpr int kPipeBytes = 1 << 20;  // Room for a whole picture, so that one read a frame keeps up.
constexpr std::string_view kFileScheme = "file://";

// The container and the protocols are pinned, so that a downloaded file cannot pose as a playlist of other files.
std::vector<std::string> DecoderArguments(const std::string& url, int width, int height) {
    const bool isFile = url.starts_with(kFileScheme);
    const std::string input = isFile ? "file:" + url.substr(kFileScheme.size()) : url;
    const std::string protocols = isFile ? "file" : "http,https,tcp,tls";
    // Scales to fit and pads the rest, so each picture has exactly the size that the reader counts
    // on. A 1920x1080 video in 640x640 becomes 640x360 with bars of 140 above and below.
    const std::string fit = fmt::format("fps={0},scale={1}:{2}:force_original_aspect_ratio=decrease,pad={1}:{2}:-1:-1",
                                        kFramesPerSecond, width, height);
    // clang-format off
    return {"ffmpeg", "-nostdin", "-loglevel", "quiet",
            "-protocol_whitelist", protocols, "-stream_loop", "-1", "-f", "mp4", "-i", input,
            "-an", "-vf", fit, "-f", "rawvideo", "-pix_fmt", "rgba", "pipe:1"};
    // clang-format on
}

class DecoderStream : public VideoStream {
public:
    // Four bytes a pixel: 640x360 takes 921600, which fits in the pipe. Starting from a size_t
    // keeps the product from being worked out in int.
    DecoderStream(const std::string& url, int width, int height) : picture(std::size_t{4} * width * height) {
        if (IsWebAddress(url) || url.starts_with(kFileScheme)) {
            Spawn(DecoderArguments(url, width, height));
        } else {
            error = "not an http, https or file address";
        }
    }

    // A copy would close the same pipe and kill the same child a second time.
    DecoderStream(const DecoderStream&) = delete;
    DecoderStream& operator=(const DecoderStream&) = delete;

    ~DecoderStream() override {
        if (output >= 0) close(output);
        if (decoder > 0) {
            kill(decoder, SIGKILL);
            // Reaps the killed child, which would otherwise remain as a zombie.
            waitpid(decoder, nullptr, 0);
        }
    }

    // The returned span shows the stream's own buffer, which the next call may overwrite.
    std::span<const std::uint8_t> Advance(float seconds) override {
        if (!error.empty()) return {};
        // The lag is capped at one picture: after a stall of a second the timer stands at -1/24
        // and not near -1, so no burst of 24 late pictures follows.
        untilNextPicture = std::max(untilNextPicture - seconds, -kFrameSeconds);
        ReadWhatIsThere();
        if (filled < picture.size() || untilNextPicture > 0) return {};
        filled = 0;
        untilNextPicture += kFrameSeconds;
        return picture;
    }

    const std::string& Error() const override { return error; }

private:
    void Spawn(std::vector<std::string> arguments) {
        int ends[2];
        // Close-on-exec keeps both ends out of other child processes. The copy that adddup2 makes
        // as the decoder's standard output does not carry the flag, so it stays open there.
        if (pipe2(ends, O_CLOEXEC) != 0) {
            error = "no pipe for the decoder";
            return;
        }
        output = ends[0];
        // Without this, a read from an empty pipe would hold up the caller of Advance until ffmpeg
        // had written more.
        fcntl(output, F_SETFL, O_NONBLOCK);
        fcntl(output, F_SETPIPE_SZ, kPipeBytes);

        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (posix_spawnp(&decoder, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            // After a failed start the pid is unspecified, and the destructor would signal
            // whatever it held; 0 makes it skip that.
            decoder = 0;
            error = "ffmpeg is not installed";
        }
        posix_spawn_file_actions_destroy(&actions);
        // While this process held a writing end, read would never report the end of the stream
        // after the decoder had quit.
        close(ends[1]);
    }

    void ReadWhatIsThere() {
        while (filled < picture.size()) {
            const ssize_t count = read(output, picture.data() + filled, picture.size() - filled);
            if (count == 0) error = "the video cannot be decoded";  // A sound one loops for ever.
            // An empty pipe gives -1, not an error message; filled keeps the place in the
            // unfinished picture for the next call.
            if (count <= 0) return;
            filled += static_cast<std::size_t>(count);
        }
    }

    std::vector<std::uint8_t> picture;
    std::size_t filled = 0;
    float untilNextPicture = 0;
    pid_t decoder = 0;
    int output = -1;
    std::string error;
};

}  // namespace

// Returns a stream even for an address that it refuses or a decoder that does not start; the
// caller learns of that from Error.
std::unique_ptr<VideoStream> DesktopVideo::Play(const std::string& url, int width, int height) {
    return std::make_unique<DecoderStream>(url, width, height);
}

}  // namespace device
