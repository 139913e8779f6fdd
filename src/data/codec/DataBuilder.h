#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "data/codec/MessageReader.h"
#include "data/codec/MessageWriter.h"
#include "data/levels/Root.h"

// The codec of the level file, whose format is LevelFile.proto. Reading merges into the given object: scalars are
// replaced and arrays appended to. Malformed input throws DecodingError.
class DataBuilder {
public:
    // The table of message types; a type's key is its position here.
    using Message =
        std::variant<Data::BoardCondition, Data::Bubble, Data::Level, Data::Package, Data::Root, Data::UserData>;
    static constexpr int kRootKey = 4;

    // "Data.Root.MASTER.bin" for the postfix MASTER. The file on disk has ".bytes" after that.
    static std::string ResourceName(const std::string& postfix);
    static std::string FileName(const std::string& postfix) { return ResourceName(postfix) + ".bytes"; }

    // A whole level file.
    static std::shared_ptr<Data::Root> Decode(std::string_view bytes);
    static std::string Encode(const Data::Root& root, MessageWriter::Zeros zeros);

    // -1 for a type that is not in the table.
    static int GetKeyImpl(const std::type_info& type);
    // Both throw std::invalid_argument when the key is not that of the object's type.
    static void Serialize(int key, const Message& message, MessageWriter& out);
    static Message Deserialize(int key, std::optional<Message> mergeInto, MessageReader in);

    static void Write(const Data::BoardCondition& condition, MessageWriter& out);
    static void Write(const Data::Bubble& bubble, MessageWriter& out);
    static void Write(const Data::Level& level, MessageWriter& out);
    static void Write(const Data::Package& package, MessageWriter& out);
    static void Write(const Data::Root& root, MessageWriter& out);
    static void Write(const Data::UserData& userData, MessageWriter& out);

    static void Read(Data::BoardCondition& condition, MessageReader in);
    static void Read(Data::Bubble& bubble, MessageReader in);
    static void Read(Data::Level& level, MessageReader in);
    static void Read(Data::Package& package, MessageReader in);
    static void Read(Data::Root& root, MessageReader in);
    static void Read(Data::UserData& userData, MessageReader in);
};
