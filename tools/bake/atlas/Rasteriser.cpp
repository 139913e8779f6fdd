/*
 * Renders SVG text to PNG by running rsvg-convert as a child process. RasteriseCached names each
 * file by a hash of its SVG text, then lets a few workers call Rasterise for the files that do not
 * exist yet. Changed text gets a new name, so existence alone shows that a picture is current.
 */
#include "Rasteriser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <future>
#include <thread>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr unsigned kMostRenderersAtOnce = 4;

// 64-bit FNV-1a.
std::uint64_t Hash(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

// Takes the words by value because posix_spawnp wants writable, null-terminated arguments. A child
// killed by a signal counts as failure, like a non-zero exit code.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void Rasterise(const std::string& svg, const fs::path& png) {
    // Several bakers may share one cache, so the scratch files carry the process id.
    static std::atomic<int> serial;
    // The scratch file lies beside the target so that the final rename stays on one file system.
    // The serial keeps threads of one process apart.
    const std::string scratch =
        fs::absolute(png).string() + "." + std::to_string(getpid()) + "." + std::to_string(serial++);
    const std::string source = scratch + ".svg";
    // The temporary stream closes at the end of this statement, so the renderer finds a complete
    // file.
    std::ofstream(source) << svg;
    const bool rendered = Run({"rsvg-convert", "--format", "png", "--output", scratch, source});
    fs::remove(source);
    if (!rendered) {
        fs::remove(scratch);
        throw std::runtime_error("rsvg-convert failed or is not installed");
    }
    fs::rename(scratch, png);
}

std::vector<fs::path> RasteriseCached(const std::vector<Sprite>& sprites, const fs::path& cache) {
    fs::create_directories(cache);
    std::vector<fs::path> files;
    for (const Sprite& sprite : sprites) files.push_back(cache / (std::to_string(Hash(sprite.svg)) + ".png"));

    std::atomic<size_t> next = 0;
    const auto renderRemaining = [&] {
        // Each fetch-and-increment claims one index, so no two workers take the same sprite.
        for (size_t i = next++; i < sprites.size(); i = next++) {
            try {
                if (!fs::exists(files[i])) Rasterise(sprites[i].svg, files[i]);
            } catch (const std::exception& error) {
                throw std::runtime_error(sprites[i].sheet + ": symbol \"" + sprites[i].name + "\": " + error.what());
            }
        }
    };
    // hardware_concurrency may return 0, which becomes 1; 16 cores still give 4 workers.
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, kMostRenderersAtOnce));
    for (auto& worker : workers) worker = std::async(std::launch::async, renderRemaining);
    // get() rethrows a worker's exception here. The remaining futures wait in their destructors,
    // before the locals that the workers use go away.
    for (auto& worker : workers) worker.get();
    return files;
}

}  // namespace bake
