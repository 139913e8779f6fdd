/*
 * Decodes a message by eating bytes off the front of one view. Next takes a field header and sets
 * the field number and wire type, and the read that follows checks that type and takes the value.
 * Each field must be read or skipped exactly once, or the next header is looked for in the wrong
 * place.
 */
#include "data/codec/MessageReader.h"

#include <limits>
#include <protozero/varint.hpp>
#include <string>

bool MessageReader::Next() {
    constexpr int kWireBits = 3;
    if (rest.empty()) return false;
    const std::uint64_t header = Varint();
    // The low three bits are the wire type and the rest the field number, so header 18 is field 2,
    // length-delimited.
    field = static_cast<std::uint32_t>(header >> kWireBits);
    wire = static_cast<Wire>(header & ((1 << kWireBits) - 1));
    if (header > std::numeric_limits<std::uint32_t>::max() || field == 0 || wire > Wire::Fixed32) {
        throw DecodingError("invalid field header " + std::to_string(header));
    }
    return true;
}

int MessageReader::Int32() {
    Expect(Wire::Varint);
    // The cast keeps the low 32 bits, which restores negatives: -1 arrives as 64 one bits.
    return static_cast<int>(Varint());
}

bool MessageReader::Bool() {
    Expect(Wire::Varint);
    return Varint() != 0;
}

std::string_view MessageReader::Bytes() {
    Expect(Wire::LengthDelimited);
    // The view points into the caller's buffer, which must outlive it.
    return Take(Varint());
}

void MessageReader::AppendInt32s(std::vector<int>& values) {
    if (wire != Wire::LengthDelimited) return values.push_back(Int32());
    // A packed block has no headers between its numbers: the bytes 03 96 01 append 3 and 150.
    for (MessageReader block = Message(); !block.rest.empty();) values.push_back(static_cast<int>(block.Varint()));
}

void MessageReader::Skip() {
    switch (wire) {
        case Wire::Varint: Varint(); break;
        case Wire::Fixed64: Take(8); break;
        case Wire::LengthDelimited: Bytes(); break;
        case Wire::GroupStart: SkipGroup(); break;
        case Wire::GroupEnd: throw DecodingError("end of a group that never began");
        case Wire::Fixed32: Take(4); break;
    }
}

// Not recursive, so that no depth of nesting can overflow the stack.
void MessageReader::SkipGroup() {
    for (std::vector<std::uint32_t> openGroups{field}; !openGroups.empty();) {
        if (!Next()) throw DecodingError("unfinished group");
        if (wire == Wire::GroupStart) {
            openGroups.push_back(field);
        } else if (wire == Wire::GroupEnd && field == openGroups.back()) {
            openGroups.pop_back();
        } else {
            // An end that does not match the innermost open group lands here too, and Skip throws
            // on it.
            Skip();
        }
    }
}

void MessageReader::Expect(Wire expected) const {
    if (wire != expected) throw DecodingError("wrong wire type for field " + std::to_string(field));
}

std::uint64_t MessageReader::Varint() {
    try {
        const char* position = rest.data();
        const std::uint64_t value = protozero::decode_varint(&position, rest.data() + rest.size());
        rest.remove_prefix(position - rest.data());
        return value;
    } catch (const protozero::exception&) {
        throw DecodingError("truncated or overlong number");
    }
}

std::string_view MessageReader::Take(std::uint64_t length) {
    // Comparing with what is left, before any narrowing or pointer arithmetic, keeps a huge length
    // from wrapping around.
    if (length > rest.size()) throw DecodingError("field " + std::to_string(field) + " runs past the end of the data");
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(length);
    return taken;
}
