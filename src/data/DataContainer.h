#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/levels/Root.h"

// Holds the one level tree of the run and loads it from the level file of the current data set (the "postfix").
// Every load answers null, after logging why, when its file is missing or cannot be decoded.
template <class T>
class DataContainer {
public:
    // Loads the tree on first use, and again on each use after a failure.
    static std::shared_ptr<T> Data();

    static const std::string& GetPostfix();
    static void SetPostfix(const std::string& pf);

    static void Reload();
    // Reads the current data set without making it the held tree.
    static std::shared_ptr<T> LoadBinary();
    // Reads a level file from anywhere and holds the result.
    static std::shared_ptr<T> LoadBinaryFromFile(const std::filesystem::path& path);
    // Writes a level file into the designers' resource folder.
    static void SaveBinary(const std::shared_ptr<T>& tree);

    // The JSON source form. A missing text gives an empty tree.
    static std::shared_ptr<T> Load();
    static void Save(const std::shared_ptr<T>& tree);

private:
    static inline std::shared_ptr<T> instance;
    static inline std::string postfix;
};

extern template class DataContainer<Data::Root>;

// The game's way to its levels: `Root::Data()->packages`.
class Root : public DataContainer<::Data::Root> {};
