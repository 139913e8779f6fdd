// The locale table's reader: any text gives rows, none of them empty, as the locale takes a row's first cell.
#include "Fuzzing.h"
#include "ui/text/StringTableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StringTableReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
    std::size_t cells = 0;
    while (const auto row = reader.ReadRow()) {
        Require(!row->empty(), "a row without cells");
        cells += row->size();
        Require(cells <= size + 1, "more cells than the text has room for");
    }
    return 0;
}
