/*
 * Reads numbered level files into a tree of packages and writes that tree as JSON text and in
 * encoded form. ReadLevelFolder collects faults from all files before it throws, so one run
 * reports everything there is to correct. WriteDataSet installs a folder-backed file system for
 * the JSON and then encodes the same tree.
 */
#include "LevelPacker.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/codec/DataBuilder.h"
#include "data/json/JsonFileSystem.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "data/levels/LevelChecks.h"
#include "engine/storage/Files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// The map and the play screen's backgrounds count on these sizes.
constexpr int kFirstPackageSize = 10;
// Levels 1 to 10 fill the first package, 11 to 30 the second, 31 to 50 the third.
constexpr int kPackageSize = 20;

std::string ReadWholeFile(const fs::path& file) {
    auto text = engine::ReadFile(file);
    // A type of its own lets ReadLevel report a missing file as a fault and carry on.
    if (!text) throw FileNotFoundException("cannot read " + file.string());
    return *std::move(text);
}

void WriteWholeFile(const fs::path& file, std::string_view bytes) {
    if (!engine::WriteFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

// Source texts as files in one folder. A build has no player, so there are no records.
class FolderFileSystem final : public IJsonFileSystem {
public:
    explicit FolderFileSystem(fs::path folder) : folder(std::move(folder)) {}

    std::string Read(const std::string& path) override { return ReadWholeFile(folder / (path + ".txt")); }
    void Write(const std::string& path, const std::string& content) override {
        WriteWholeFile(folder / (path + ".txt"), content);
    }
    std::string LoadContext(const std::string&) override { return {}; }
    void SaveContext(const std::string&, const std::string&) override {}

private:
    fs::path folder;
};

// Returns a level even when reading fails, so that the caller can go on numbering. Such a tree is
// not handed out, because the fault recorded here makes ReadLevelFolder throw.
Data::LevelPtr ReadLevel(const fs::path& file, std::vector<std::string>& faults) {
    auto level = std::make_shared<Data::Level>();
    try {
        *level = JsonReader::Deserialize<Data::Level>(ReadWholeFile(file));
        for (const std::string& fault : FindLevelFaults(*level)) faults.push_back(file.string() + ": " + fault);
    } catch (const JsonDeserializationException& error) {
        faults.push_back(fmt::format("{}:{}:{}: {}", file.string(), error.line, error.column, error.what()));
    } catch (const FileNotFoundException&) {
        faults.push_back(file.string() + ": is missing; level files are numbered from 1 without gaps");
    }
    return level;
}

void Append(Data::Root& tree, Data::LevelPtr level) {
    auto& packages = tree.packages;
    // With one package in the tree, the last is the first and holds 10; later ones hold 20.
    if (packages.empty() || packages.back()->levelCount == (packages.size() == 1 ? kFirstPackageSize : kPackageSize)) {
        packages.push_back(std::make_shared<Data::Package>());
        // The size already includes the new package, so the first is named Episode1 and has index
        // 0.
        packages.back()->name = fmt::format("Episode{}", packages.size());
        packages.back()->index = static_cast<int>(packages.size()) - 1;
    }
    // `num` is the place within the package, from 0, and this also keeps the count that the test
    // above relies on.
    level->num = packages.back()->levelCount++;
    packages.back()->levels.push_back(std::move(level));
}

}  // namespace

std::shared_ptr<Data::Root> ReadLevelFolder(const fs::path& folder) {
    // Counting first shows up gaps: with 1.txt, 2.txt and 4.txt the count is 3, and 3.txt is
    // reported missing.
    const auto count = std::count_if(fs::directory_iterator(folder), fs::directory_iterator(),
                                     [](const fs::directory_entry& file) { return file.path().extension() == ".txt"; });
    if (count == 0) throw std::runtime_error(folder.string() + ": holds no level");

    auto tree = std::make_shared<Data::Root>();
    std::vector<std::string> faults;
    for (int number = 1; number <= count; ++number) {
        const Data::LevelPtr level = ReadLevel(folder / fmt::format("{}.txt", number), faults);
        // The editor leaves stale numbers behind when it moves files about.
        level->index = number;
        // Level 11 gets index 11 and levelNumber 10, and Append gives it num 0 in the second
        // package.
        level->levelNumber = number - 1;
        Append(*tree, level);
    }
    if (!faults.empty()) throw std::runtime_error(fmt::to_string(fmt::join(faults, "\n")));
    return tree;
}

void WriteDataSet(Data::Root& tree, const std::string& setName, const fs::path& outFolder) {
    const fs::path textFolder = outFolder / "text" / setName;
    // Clearing the folder keeps texts of levels that no longer exist from staying behind.
    fs::remove_all(textFolder);
    // This has to be set before the write below, so that the text goes to this set's folder.
    JsonFileSystem::SetFileSystem(std::make_shared<FolderFileSystem>(textFolder));

    // The source form comes first, because writing it is what sets the keys.
    JsonFileSystem::Write(std::string(Data::Root::kTypeName), JsonWriter::Serialize(tree));
    WriteWholeFile(outFolder / DataBuilder::FileName(setName), DataBuilder::Encode(tree, MessageWriter::Zeros::Keep));
}

}  // namespace bake
