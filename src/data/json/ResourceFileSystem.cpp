/*
 * Looks for a source text as a loose file first and as a packed resource second, and keeps records
 * as plain strings in the settings store. Both lookups use `subPath`, so it has to be set before
 * the first read.
 */
#include "data/json/ResourceFileSystem.h"

#include "device/Device.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SettingsStore.h"

std::string ResourceFileSystem::Read(const std::string& path) {
    const std::string file =
        device::Device::Get().launch.assetsDir.string() + "/Data/text/" + subPath + "/" + path + ".txt";
    auto text = engine::ReadFile(file);
    if (!text) text = engine::Resources::TryRead("text/" + subPath + "/" + path);
    // Reached only when both lookups fail, though the message names just the loose file.
    if (!text) throw FileNotFoundException("Could not find file \"" + file + "\".");
    return *std::move(text);
}

void ResourceFileSystem::Write(const std::string& path, const std::string& /*content*/) {
    engine::Log::Error("ResourceFileSystem.Write is not implemented while writing " + path);
}

std::string ResourceFileSystem::LoadContext(const std::string& key) {
    return engine::Settings().GetString(key);
}

void ResourceFileSystem::SaveContext(const std::string& key, const std::string& content) {
    engine::Settings().SetString(key, content);
}
