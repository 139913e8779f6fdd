// Runs another program for a test.
#pragma once

#include <stdio.h>

#include <filesystem>
#include <stdexcept>
#include <string>

struct ShellResult {
    bool succeeded;
    std::string output;
};

inline ShellResult RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    std::string output;
    for (int byte; (byte = fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    return {pclose(pipe) == 0, output};
}

// The path as one word of a command, with a blank before it.
inline std::string Argument(const std::filesystem::path& path) {
    std::string word = " '";
    for (const char c : path.string()) word += c == '\'' ? "'\\''" : std::string(1, c);
    return word + "'";
}
