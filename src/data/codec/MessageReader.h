#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

class DecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Walks the fields of one Protocol Buffers message. Malformed input, and a field read as what it is not, throw
// DecodingError. It stands in for protozero's own reader, which rejects unknown groups and only asserts wire types.
class MessageReader {
public:
    explicit MessageReader(std::string_view bytes) : rest(bytes) {}

    // Moves to the next field, which must then be read or skipped; false at the end of the message.
    bool Next();
    std::uint32_t Field() const { return field; }

    int Int32();
    bool Bool();
    std::string_view Bytes();
    MessageReader Message() { return MessageReader(Bytes()); }
    // One element, or a packed block of them.
    void AppendInt32s(std::vector<int>& values);
    void Skip();

private:
    enum class Wire { Varint, Fixed64, LengthDelimited, GroupStart, GroupEnd, Fixed32 };

    void Expect(Wire expected) const;
    std::uint64_t Varint();
    std::string_view Take(std::uint64_t length);
    void SkipGroup();

    std::string_view rest;
    std::uint32_t field = 0;
    Wire wire = Wire::Varint;
};
