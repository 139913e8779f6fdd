/*
 * Appends each field to one string in the order of the calls, through short-lived protozero
 * writers.
 */
#include "data/codec/MessageWriter.h"

#include <protozero/pbf_writer.hpp>

void MessageWriter::Int32(std::uint32_t field, int value) {
    if (value != 0 || zeros == Zeros::Keep) protozero::pbf_writer(bytes).add_int32(field, value);
}

void MessageWriter::Int32s(std::uint32_t field, const std::vector<int>& values) {
    // Zeros stay whatever the form, since dropping one would shift the elements after it.
    for (const int value : values) protozero::pbf_writer(bytes).add_int32(field, value);
}

void MessageWriter::String(std::uint32_t field, std::string_view value) {
    if (!value.empty()) protozero::pbf_writer(bytes).add_string(field, value.data(), value.size());
}

void MessageWriter::Message(std::uint32_t field, const MessageWriter& message) {
    // Copies the bytes collected so far, so the sub-message must be complete by now.
    protozero::pbf_writer(bytes).add_message(field, message.bytes);
}
