/*
 * Cuts a table's text into lines and each line into cells, resolving escapes and quotes on the
 * way.
 */
#include "ui/text/StringTableReader.h"

namespace {

std::string WithLineBreaks(std::string_view line) {
    std::string text(line);
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// Takes a quoted text, quotes included, off the front of `line`.
std::string TakeQuoted(std::string_view& line) {
    std::string cell;
    line.remove_prefix(1);
    while (!line.empty()) {
        const char next = line.front();
        line.remove_prefix(1);
        if (next == '"') {
            // A doubled quote stands for one and a single one ends the cell: "a ""b""",c gives a
            // "b" and leaves ,c on the line.
            if (!line.starts_with('"')) break;
            line.remove_prefix(1);
        }
        cell += next;
    }
    return cell;
}

StringTableReader::Row SplitCells(std::string_view line) {
    StringTableReader::Row cells;
    while (true) {
        cells.push_back(line.starts_with('"') ? TakeQuoted(line) : std::string(line.substr(0, line.find(','))));
        // An unquoted cell is still on the line here, so this finds the comma that ends it. A
        // trailing comma yields a last, empty cell.
        const size_t comma = line.find(',');
        if (comma == std::string_view::npos) return cells;
        line.remove_prefix(comma + 1);
    }
}

}  // namespace

std::optional<StringTableReader::Row> StringTableReader::ReadRow() {
    // Lines are cut before quotes are looked at, so even a quoted cell can't hold a raw line
    // break.
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Returns without advancing, so later calls stop here too.
    if (line.empty()) return std::nullopt;
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return SplitCells(WithLineBreaks(line));
}
