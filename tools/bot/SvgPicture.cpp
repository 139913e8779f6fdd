/*
 * Runs rsvg-convert as a child process and waits for it to end, so true means that it exited with
 * status 0.
 */
#include "SvgPicture.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

bool RenderPng(const std::filesystem::path& svg, const std::filesystem::path& png, int width) {
    std::string program = "rsvg-convert";
    std::string widthOption = "--width=" + std::to_string(width);
    std::string output = "--output=" + png.string();
    std::string input = svg.string();
    // posix_spawnp takes pointers to mutable characters and a closing null, hence the local
    // strings, which stay alive throughout the call.
    char* argv[] = {program.data(), widthOption.data(), output.data(), input.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
