/*
 * Keeps the installed file system in one variable shared by the whole program and passes each call
 * on to it.
 */
#include "data/json/JsonFileSystem.h"

#include <utility>

namespace {

std::shared_ptr<IJsonFileSystem> installed;

// The reference is good only while that file system stays alive.
IJsonFileSystem& Installed() {
    if (!installed) throw std::logic_error("No JSON file system is installed");
    return *installed;
}

}  // namespace

bool JsonFileSystem::HasVaileFileSystem() {
    return installed != nullptr;
}

void JsonFileSystem::SetFileSystem(std::shared_ptr<IJsonFileSystem> fileSystem) {
    // Replaces the previous one and drops this share in it; a null pointer uninstalls.
    installed = std::move(fileSystem);
}

std::string JsonFileSystem::Read(const std::string& path) {
    return Installed().Read(path);
}

void JsonFileSystem::Write(const std::string& path, const std::string& content) {
    Installed().Write(path, content);
}

std::string JsonFileSystem::LoadContext(const std::string& key) {
    return Installed().LoadContext(key);
}

void JsonFileSystem::SaveContext(const std::string& key, const std::string& content) {
    Installed().SaveContext(key, content);
}
