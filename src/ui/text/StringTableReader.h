// Reads a locale table row by row. Rows are lines of comma-separated cells; a cell may be quoted, and a backslash
// followed by 'n' is a line break. The text must outlive the reader.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StringTableReader {
public:
    using Row = std::vector<std::string>;

    explicit StringTableReader(std::string_view text) : rest(text) {}

    // Nothing at the end of the text and from the first empty line on.
    std::optional<Row> ReadRow();

private:
    std::string_view rest;
};
