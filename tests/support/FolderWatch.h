// Counts how often files in one folder are replaced whole, as a write through a temporary and a rename replaces them:
// each rename onto a name is one. It hears of them from the kernel, so it counts the writes of another process too.
#pragma once

#include <filesystem>
#include <map>
#include <string>

class FolderWatch {
public:
    // Throws when the folder cannot be watched.
    explicit FolderWatch(const std::filesystem::path& folder);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // The replacements of the file of that name since the last call that asked for it.
    int TakeReplacements(const std::string& name);

private:
    void Drain();

    int descriptor;
    std::map<std::string, int> replacements;
};
