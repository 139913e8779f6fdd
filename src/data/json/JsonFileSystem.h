#pragma once

#include <memory>
#include <string>

#include "data/json/IJsonFileSystem.h"

// Forwards to the one installed file system. Using it before one is installed throws.
class JsonFileSystem {
public:
    static bool HasVaileFileSystem();
    static void SetFileSystem(std::shared_ptr<IJsonFileSystem> fileSystem);

    static std::string Read(const std::string& path);
    static void Write(const std::string& path, const std::string& content);
    static std::string LoadContext(const std::string& key);
    static void SaveContext(const std::string& key, const std::string& content);
};
