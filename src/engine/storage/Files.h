// Whole files, and the names under which unreadable state is kept.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Makes the folder and writes through a temporary file, so that the file is always whole. False when that fails.
// Whatever lies under the temporary's name beforehand, a planted link included, is unlinked and never written
// through; the temporary is made afresh, flushed to the disk, and renamed over the file. A file that is itself a link
// is replaced by the new file, and what the link pointed to is left alone.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Opens the file as open(2) does with these flags, but never through a link: a link standing under that name is
// removed, so that O_CREAT makes a file of its own in its place and what the link pointed to is left alone. -1, with
// errno set, when that fails.
int OpenOwnFile(const std::filesystem::path& file, int flags, mode_t mode);

// Writes all the bytes, through short writes and signals. False on an error.
bool WriteAll(int descriptor, std::string_view bytes);

// What a name that a casualty might take holds.
enum class Occupant { Nothing, ThisCasualty, Other };

// The one rule for keeping unreadable state, as files or as stored texts: the names "<name>.unreadable", then
// "<name>.unreadable-2" and on, are tried in turn, and the first one that holds nothing or holds this very casualty
// is taken. So no earlier casualty is ever overwritten, and none is kept twice.
std::string CasualtyName(std::string_view name, const std::function<Occupant(const std::string& candidate)>& holds);

// Where an unreadable file goes by that rule, comparing its bytes. With companions (suffixes such as "-wal"), the
// file and each companion are one casualty, the same only when every part matches.
std::filesystem::path AsideName(const std::filesystem::path& file,
                                std::initializer_list<std::string_view> companions = {});

}  // namespace engine
