/*
 * Reads, writes and moves the numbered level files of one folder, as JSON text. FileOf builds the
 * path of each level file, so the naming rule stands in one place. Read answers with either a
 * level or a fault, and the operations that change files answer false when a step fails, which
 * leaves the reaction to the caller.
 */
#include "editor/files/LevelFolder.h"

#include <fmt/format.h>

#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "editor/board/EditCtrl.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

namespace {

// The shipped sources are one line each; so are the files that the editor writes, which keeps their changes small.
constexpr JsonWriterSettings kFileForm{.prettyPrint = false};

// Gives the first bad cell as text, such as "cover (3, 100)", or an empty string when all lie on
// the board. Bubbles come before covers, and covers before creators.
std::string FirstCellOffBoard(const Data::Level& level) {
    const auto check = [](std::string_view layer, const std::vector<Data::Bubble>& records) -> std::string {
        for (const Data::Bubble& b : records) {
            if (!EditCtrl::IsValidPoint(b.x, b.y)) return fmt::format("{} ({}, {})", layer, b.x, b.y);
        }
        return {};
    };
    for (std::string found :
         {check("bubble", level.bubbles), check("cover", level.covers), check("creator", level.creators)}) {
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace

fs::path LevelFolder::Of(const fs::path& assetsDir, const std::string& postfix) {
    const fs::path text = assetsDir / "Data" / "text";
    return (postfix.empty() ? text : text / postfix) / "split";
}

std::string LevelFolder::Text() const {
    return (folder / "").string();
}

fs::path LevelFolder::FileOf(int number) const {
    return folder / fmt::format("{}.txt", number);
}

std::string LevelFolder::NameOf(int number) const {
    return Text() + std::to_string(number);
}

bool LevelFolder::Exists(int number) const {
    std::error_code error;
    return fs::is_regular_file(FileOf(number), error);
}

int LevelFolder::CountTextFiles() const {
    std::error_code error;
    int count = 0;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception. A "5.txt.swap" left by Exchange has the extension ".swap" and is passed over.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".txt") ++count;
    }
    return count;
}

int LevelFolder::HighestNumber() const {
    std::error_code error;
    int highest = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".txt") continue;
        // "12.txt" has the stem "12" and counts as 12; a stem that is no number is skipped.
        if (const auto number = engine::text::ToInt(entry.path().stem().string())) highest = std::max(highest, *number);
    }
    return highest;
}

LevelFolder::Reading LevelFolder::Read(int number) const {
    const std::optional<std::string> text = engine::ReadFile(FileOf(number));
    if (!text) return {.fault = Fault::Missing};
    auto level = std::make_shared<Data::Level>();
    try {
        JsonReader::Populate(*text, *level);
    } catch (const JsonDeserializationException& error) {
        return {.fault = Fault::Malformed, .detail = fmt::format("{}:{}: {}", error.line, error.column, error.what())};
    } catch (const std::exception& error) {
        return {.fault = Fault::Malformed, .detail = error.what()};
    }
    if (std::string cell = FirstCellOffBoard(*level); !cell.empty()) {
        return {.fault = Fault::OffBoard, .detail = std::move(cell)};
    }
    return {.level = std::move(level)};
}

bool LevelFolder::Write(int number, Data::Level& level) const {
    return engine::WriteFile(FileOf(number), JsonWriter::Serialize(level, kFileForm));
}

bool LevelFolder::Remove(int number) const {
    std::error_code error;
    // False too when there was no such file to remove.
    return fs::remove(FileOf(number), error) && !error;
}

bool LevelFolder::CopyOver(int from, int to, std::optional<int> index) const {
    const std::optional<std::string> text = engine::ReadFile(FileOf(from));
    if (!text) return false;
    // A malformed text or an off-board cell gives no level, and the raw text read above is then
    // copied with its old index.
    if (index) {
        // A file that is no level still moves, unchanged: nothing may be lost on the way.
        if (const Reading reading = Read(from); reading.level) {
            reading.level->index = *index;
            return Write(to, *reading.level);
        }
    }
    return engine::WriteFile(FileOf(to), *text);
}

bool LevelFolder::Exchange(int numberA, Data::Level& forA, int numberB, Data::Level& forB) const {
    // With equal numbers there is one file to write, and forB is left out.
    if (numberA == numberB) return Write(numberA, forA);
    const auto aside = [this](int number) {
        fs::path file = FileOf(number);
        return file += ".swap";
    };
    // Until both texts are aside neither level file is touched, so a failure here leaves the old
    // pair in place.
    if (!engine::WriteFile(aside(numberA), JsonWriter::Serialize(forA, kFileForm)) ||
        !engine::WriteFile(aside(numberB), JsonWriter::Serialize(forB, kFileForm))) {
        return false;
    }
    std::error_code error;
    for (const int number : {numberA, numberB}) {
        fs::rename(aside(number), FileOf(number), error);
        // After a failed second rename, numberA already has its new level and forB still lies in
        // its ".swap" file.
        if (error) return false;
    }
    return true;
}
