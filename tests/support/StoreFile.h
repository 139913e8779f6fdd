// The settings file as another program sees it, past the game's memory: what a kill at this moment would leave.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

class StoreFile {
public:
    explicit StoreFile(const std::filesystem::path& file);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // The value under the key as text; nothing when the key is absent.
    std::optional<std::string> Read(std::string_view key) const;
    // The coins of the stored wallet; -1 without them.
    int Coins() const;
    // As another program would write it, between two runs of the game.
    void Write(std::string_view key, std::string_view text);

    // Makes every write of the key fail, and every save that holds one, until Allow().
    void Refuse(std::string_view key);
    void Allow();

private:
    void Run(const std::string& sql) const;

    sqlite3* database = nullptr;
};
