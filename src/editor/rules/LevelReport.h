#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/levels/Level.h"
#include "editor/rules/EditorAlert.h"

// The level report: a CSV table of every level of a data set, built from its package files, for a spreadsheet.

// Shown as the report starts; the report does not wait for the answer.
EditorAlert LevelInfoQuestion();

// "spinner", "collect" or "all clear".
std::string GetMode(const Data::Level& level);
// The counts of the twenty type columns, then one "Name:count/" cell for each further type; joined by ",". Each
// further type is logged as a warning.
std::string GetBubbleInfo(const Data::Level& level);

// The text of a data set's package or list of packages by name ("packages", "Episode3_package"); nothing when missing.
using PackageReader = std::function<std::optional<std::string>(const std::string& name)>;
// The data set's own folder of the designers' files first, then what the build packed.
PackageReader DataSetPackageReader(const std::filesystem::path& assets, const std::string& postfix);

// The whole report; nothing when a file is missing or cannot be read.
std::optional<std::string> MakeLevelInfo(const PackageReader& read);
// Where the report of a data set goes: a LevelInfo folder beside the designers' folder.
std::filesystem::path LevelInfoPath(const std::filesystem::path& assets, const std::string& postfix);
// Builds the report and writes it there, logging "outPath : " and the path. False, after logging why, on failure.
bool WriteLevelInfo(const PackageReader& read, const std::filesystem::path& outFile);
