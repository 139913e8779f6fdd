#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Collects the fields of one Protocol Buffers message.
class MessageWriter {
public:
    // Whether 0 and false are written. Only the designers' form, which keeps them, can hold a move count of 0.
    enum class Zeros { Omit, Keep };

    explicit MessageWriter(Zeros zeros = Zeros::Omit) : zeros(zeros) {}

    void Int32(std::uint32_t field, int value);
    // Unpacked, zeros included.
    void Int32s(std::uint32_t field, const std::vector<int>& values);
    // An empty text is left out.
    void String(std::uint32_t field, std::string_view value);
    // An empty message is written all the same.
    void Message(std::uint32_t field, const MessageWriter& message);

    // A writer for a sub-message, in the same form.
    MessageWriter Nested() const { return MessageWriter(zeros); }
    const std::string& Bytes() const { return bytes; }

private:
    Zeros zeros;
    std::string bytes;
};
