#pragma once

#include <string>

#include "data/json/IJsonFileSystem.h"

// The game's file system: source texts are read from the designers' folder and records live in the settings store.
class ResourceFileSystem final : public IJsonFileSystem {
public:
    // The data set's folder under Data/text.
    static inline std::string subPath;

    // A text that the designers' folder lacks is taken from those that the level packer has made from it.
    std::string Read(const std::string& path) override;
    // The game never changes source texts, so this only logs an error.
    void Write(const std::string& path, const std::string& content) override;
    std::string LoadContext(const std::string& key) override;
    // Does not flush the store.
    void SaveContext(const std::string& key, const std::string& content) override;
};
