// The level sources of one data set: one JSON file per level, numbered 1.txt upwards without gaps, in
// <assets>/Data/text/[<postfix>/]split/. Every write goes through a temporary file, so a file is always whole, and the
// operations that move files about write before they remove, so an interruption leaves every level in some file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/levels/Level.h"

class LevelFolder {
public:
    // What a read found.
    enum class Fault { None, Missing, Malformed, OffBoard };
    struct Reading {
        Data::LevelPtr level;  // Null unless the fault is None.
        Fault fault = Fault::None;
        std::string detail;  // For the designer: where the text is wrong, or which cell is off the board.
    };

    static std::filesystem::path Of(const std::filesystem::path& assetsDir, const std::string& postfix);
    explicit LevelFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

    const std::filesystem::path& Path() const { return folder; }
    // The folder's text with a closing separator, as the designers' messages show it.
    std::string Text() const;
    std::filesystem::path FileOf(int number) const;
    // The file's path without ".txt".
    std::string NameOf(int number) const;
    bool Exists(int number) const;

    // The count of ".txt" files and the highest number among them (0 when none reads as a number). A missing folder
    // is empty.
    int CountTextFiles() const;
    int HighestNumber() const;

    // Refuses a text that is not a level, and a cell that lies off the editor's board.
    Reading Read(int number) const;
    // Makes the folder when it is missing. False when the file could not be written.
    [[nodiscard]] bool Write(int number, Data::Level& level) const;
    [[nodiscard]] bool Remove(int number) const;
    // Copies file `from` over file `to` as it is; with `index`, a file that reads as a level gets that index.
    [[nodiscard]] bool CopyOver(int from, int to, std::optional<int> index = {}) const;
    // Writes two levels to two files. Both are written aside first and then renamed into place, so that each level
    // lies whole in some file at every moment.
    [[nodiscard]] bool Exchange(int numberA, Data::Level& forA, int numberB, Data::Level& forB) const;

private:
    std::filesystem::path folder;
};
