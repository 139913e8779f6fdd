/*
 * Starts Xvfb as a child process, learns its display number from its output, and drives the
 * windows on it through xdotool. Pixels are read straight from the server's framebuffer file in
 * the temporary folder. Attach() must come before Press() and PixelAt(), because it sets the
 * corner and size with which OnDisplay() turns a window point into a display pixel.
 */
#include "support/VirtualDisplay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/Shell.h"

// The command is taken by value because the spawn call wants writable, null-terminated words,
// which point into these strings.
ChildProcess::ChildProcess(std::vector<std::string> command, const std::filesystem::path& output) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Must follow the open, since it copies whatever stdout is by then; the other way round,
    // errors would miss the file.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int failure = posix_spawnp(&pid, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw std::runtime_error("Cannot run " + command[0]);
}

int ChildProcess::Stop() {
    // Zero means not started or already stopped. It must not reach kill(), where pid 0 signals the
    // caller's whole process group.
    if (pid == 0) return -1;
    int status = 0;
    kill(pid, SIGTERM);
    // Clears the pid while reaping the child, so that the destructor after an explicit Stop() does
    // not signal a number the system may have given to another process.
    waitpid(std::exchange(pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The server picks a free display, prints its number when it is ready, and keeps its pixels in a file.
VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "800x1400x24", "-fbdir",
              folder.Path()},
             folder.Path() / "output") {
    // Each poll reads the file from the top and skips lines that are no number, as the server's
    // messages land there too. A number counts once its newline is there: without the eof test, a
    // half-written "12" could pass as 1.
    const bool isReady = Eventually([this] {
        std::ifstream output(folder.Path() / "output");
        while (std::getline(output, number)) {
            if (text::ToInt(number) && !output.eof()) return true;
        }
        return false;
    });
    if (!isReady) throw std::runtime_error("Xvfb did not start");
}

bool VirtualDisplay::Eventually(const std::function<bool()>& condition, float timeout) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(timeout);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return true;
}

std::string VirtualDisplay::Xdotool(const std::string& arguments) const {
    return RunShell(fmt::format("{} xdotool {}", Environment(), arguments)).output;
}

void VirtualDisplay::Attach(const std::string& title) {
    const bool isShown = Eventually([&] {
        const std::string geometry = Xdotool("search --onlyvisible --name " + title + " getwindowgeometry --shell");
        // The window id is skipped and not counted, so 4 means that position and size were all
        // read. Without a window the output does not match, and the next poll tries again.
        return std::sscanf(geometry.c_str(), "WINDOW=%*d X=%f Y=%f WIDTH=%f HEIGHT=%f", &corner.x, &corner.y, &size.x,
                           &size.y) == 4;
    });
    if (!isShown) throw std::runtime_error("No window called " + title);
}

glm::ivec2 VirtualDisplay::OnDisplay(Vec2 point) const {
    // Points count y upwards, the display downwards: with the corner at (100, 50) and a height of
    // 1000, the point (10, 20) is the pixel (110, 1030).
    return corner + Vec2(point.x, size.y - point.y);
}

void VirtualDisplay::Press(Vec2 point) const {
    const glm::ivec2 pixel = OnDisplay(point);
    // The button stays down until Release(), so a test can look at the pressed state.
    Xdotool(fmt::format("mousemove {} {} mousedown 1", pixel.x, pixel.y));
}

Color VirtualDisplay::PixelAt(Vec2 point) const {
    // The file is an X window dump: a header of big-endian words, a colour table, then the rows.
    constexpr int kHeaderSize = 0, kBytesPerLine = 12, kColourCount = 19, kBytesPerColour = 12;
    std::ifstream dump(folder.Path() / "Xvfb_screen0", std::ios::binary);
    std::uint32_t header[20] = {};
    dump.read(reinterpret_cast<char*>(header), sizeof header);

    const glm::ivec2 pixel = OnDisplay(point);
    std::uint32_t rgb = 0;
    // With a header of 100 bytes, 256 colours and 3200 bytes a line, the pixel (10, 2) is at 100 +
    // 3072 + 6400 + 40 = 9612. The header's length has to be read from the file, because a window
    // name of varying length is part of it.
    dump.seekg(ntohl(header[kHeaderSize]) + ntohl(header[kColourCount]) * kBytesPerColour +
               ntohl(header[kBytesPerLine]) * pixel.y + sizeof rgb * pixel.x);
    dump.read(reinterpret_cast<char*>(&rgb), sizeof rgb);
    return Color::Hex(rgb);
}

void VirtualDisplay::HideWindow() const {
    // The pattern `.` matches any title that is not empty, so this works without Attach(). With
    // --sync the call returns once the window is really gone.
    Xdotool("search --onlyvisible --name . windowunmap --sync");
}
