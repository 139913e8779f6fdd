/*
 * Converts between files and lists of levels, turning a failure into a log line and an empty or
 * false result. Read only loads the text and leaves the rest to Parse, which the level report
 * calls directly for text that it got through its own reader.
 */
#include "editor/rules/LevelListFile.h"

#include <fmt/format.h>

#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"

std::optional<std::vector<Data::Level>> LevelListFile::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        engine::Log::Error("Could not find file \"" + file.string() + "\".");
        return std::nullopt;
    }
    return Parse(*text, file.string());
}

std::optional<std::vector<Data::Level>> LevelListFile::Parse(std::string_view text, std::string_view where) {
    try {
        return JsonReader::Deserialize<std::vector<Data::Level>>(text);
    } catch (const JsonDeserializationException& error) {
        // Only this exception type becomes an empty result; any other passes on to the caller.
        // `where` serves the log line alone.
        engine::Log::Error(fmt::format("JsonDeserializationException : {}  on {} Line:{}  Col:{}", error.what(), where,
                                       error.line, error.column));
        return std::nullopt;
    }
}

bool LevelListFile::Write(const std::filesystem::path& file, std::vector<Data::Level>& levels) {
    if (engine::WriteFile(file, JsonWriter::Serialize(levels))) return true;
    engine::Log::Error("Cannot write " + file.string());
    return false;
}
