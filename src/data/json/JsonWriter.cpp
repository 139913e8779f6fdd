/*
 * Produces the pieces of JSON text that the templates in the header put together: scalars,
 * brackets, separators, link names and path steps. Open and Close keep the depth, BeginItem and
 * BeginMember place commas and line breaks before each item, and all of them append to the same
 * text.
 */
#include "data/json/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "data/json/JsonFileSystem.h"

void JsonWriter::Write(bool value) {
    text += value ? "true" : "false";
}

void JsonWriter::Write(int value) {
    text += std::to_string(value);
}

void JsonWriter::Write(float value) {
    // JSON has no infinity or NaN.
    text += std::isfinite(value) ? fmt::to_string(value) : "null";
}

void JsonWriter::Write(const std::string& value) {
    // Non-ASCII characters stay as they are, and invalid UTF-8 is replaced where the default would
    // throw.
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// With id 7, "Levels/$id$.json" becomes "Levels/7.json". A "$" without a partner is kept, and
// inserted values are not searched for further fields.
std::string JsonWriter::ExpandLink(std::string_view pattern, const FieldLookup& fieldText) {
    std::string name;
    while (true) {
        const size_t open = pattern.find('$');
        const size_t close = open == std::string_view::npos ? open : pattern.find('$', open + 1);
        if (close == std::string_view::npos) return name.append(pattern);

        const std::string_view field = pattern.substr(open + 1, close - open - 1);
        const std::optional<std::string> value = fieldText(field);
        if (!value) throw JsonSerializationException(fmt::format("Custom Field {} is not found", field));
        name.append(pattern.substr(0, open)).append(*value);
        pattern.remove_prefix(close + 1);
    }
}

void JsonWriter::WriteLink(const std::string& linkName, const std::string& linkedText) {
    // The parent text holds just the name, which JsonReader follows back to this text.
    JsonFileSystem::Write(linkName, linkedText);
    Write(linkName);
}

std::string JsonWriter::JoinedPath() const {
    return fmt::to_string(fmt::join(path, "."));
}

void JsonWriter::Open(char bracket) {
    text += bracket;
    isBracketEmpty = true;
    if (++depth > settings.maxDepth) {
        throw JsonSerializationException(
            fmt::format("The maxiumum depth of {} was exceeded. Check for cycles in object graph.", settings.maxDepth));
    }
}

void JsonWriter::Close(char bracket) {
    // Lowered first, so that the closing bracket lines up with the line of its opening one.
    --depth;
    if (!isBracketEmpty) BreakLine();
    text += bracket;
    // The enclosing bracket now holds this value, so one flag serves all levels.
    isBracketEmpty = false;
}

void JsonWriter::BeginItem(std::string step) {
    if (!isBracketEmpty) text += ',';
    isBracketEmpty = false;
    BreakLine();
    path.push_back(std::move(step));
}

void JsonWriter::BeginMember(std::string_view name) {
    BeginItem(std::string(name));
    // The name is not escaped, so field tables must use names that need no escaping.
    text.append("\"").append(name).append("\":");
}

void JsonWriter::BreakLine() {
    if (settings.prettyPrint) text.append("\n").append(depth, '\t');
}
