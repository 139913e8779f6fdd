/*
 * Translates the level tree to and from the protobuf wire format. Write and Read come in pairs
 * that share the field numbers below, and both descend from the root through packages to levels
 * and their parts, with a nested message for each object. Readers dispatch on the field number, so
 * the order of fields does not matter and unknown ones are skipped. Serialize and Deserialize
 * choose the pair at run time by a key, the type's index in the Message variant.
 */
#include "data/codec/DataBuilder.h"

#include <stdexcept>
#include <utility>

namespace {

// The field numbers of LevelFile.proto.
constexpr std::uint32_t kKey = 100;
namespace ConditionField {
enum : std::uint32_t { kColor = 1, kStartColor, kStarScore, kMoveCount };
}
namespace BubbleField {
enum : std::uint32_t { kX = 1, kY, kC, kT };
}
namespace LevelField {
// The names count on from 1, so kCondition is 7. Inserting a name in the middle would renumber
// those after it.
enum : std::uint32_t { kNum = 1, kIsSpinner, kDuckCount, kBubbles, kCovers, kCreators, kCondition };
enum : std::uint32_t { kAuthor = 98, kIndex };
}  // namespace LevelField
namespace PackageField {
enum : std::uint32_t { kName = 1, kLevelCount, kLevels = 50 };
}
namespace RootField {
enum : std::uint32_t { kUserData = 1, kPackages };
}

// The nested message is written on its own first, because its length stands before its bytes. The
// three overloads must keep their order, since each calls those declared above it.
template <class T>
void WriteField(std::uint32_t field, const T& message, MessageWriter& out) {
    MessageWriter nested = out.Nested();
    DataBuilder::Write(message, nested);
    out.Message(field, nested);
}

template <class T>
void WriteField(std::uint32_t field, const std::shared_ptr<T>& message, MessageWriter& out) {
    // A null pointer leaves no trace in the output, so null entries of a list are gone after
    // reading.
    if (message) WriteField(field, *message, out);
}

template <class T>
void WriteField(std::uint32_t field, const std::vector<T>& messages, MessageWriter& out) {
    // A repeated field: each element becomes a message with the same number, and an empty list
    // writes nothing.
    for (const T& message : messages) WriteField(field, message, out);
}

// The reference is to the shared object, not to the list's slot, so it stays valid when the list
// grows.
template <class T>
T& AppendNew(std::vector<std::shared_ptr<T>>& messages) {
    return *messages.emplace_back(std::make_shared<T>());
}

// Compares the type with one variant alternative after another and gives -1 when none matches.
// Reordering the alternatives changes the keys.
template <size_t Key = 0>
int KeyOf(const std::type_info& type) {
    if constexpr (Key == std::variant_size_v<DataBuilder::Message>) {
        return -1;
    } else {
        return type == typeid(std::variant_alternative_t<Key, DataBuilder::Message>) ? Key : KeyOf<Key + 1>(type);
    }
}

template <size_t Key = 0>
DataBuilder::Message NewMessage(int key) {
    // Ends the recursion; an alternative past the last one would not compile. A negative key
    // matches no index and also ends in the exception.
    if constexpr (Key == std::variant_size_v<DataBuilder::Message>) {
        throw std::invalid_argument("No message type has the key " + std::to_string(key));
    } else {
        return key == Key ? DataBuilder::Message(std::in_place_index<Key>) : NewMessage<Key + 1>(key);
    }
}

void ExpectKey(int key, const DataBuilder::Message& message) {
    // Compares the numeric values, so -1 for an unknown type does not turn into a huge unsigned
    // number that could equal the index of a valueless variant.
    if (std::cmp_not_equal(key, message.index())) {
        throw std::invalid_argument("The object is not of message type " + std::to_string(key));
    }
}

}  // namespace

std::string DataBuilder::ResourceName(const std::string& postfix) {
    // The postfix brings its own dot, so an empty one gives the type name and ".bin" with a single
    // dot between them.
    return std::string(Data::Root::kTypeName) + (postfix.empty() ? "" : "." + postfix) + ".bin";
}

std::shared_ptr<Data::Root> DataBuilder::Decode(std::string_view bytes) {
    // Starts from a new root, so nothing is merged. Exceptions from reading go on to the caller.
    return std::make_shared<Data::Root>(std::get<Data::Root>(Deserialize(kRootKey, {}, MessageReader(bytes))));
}

std::string DataBuilder::Encode(const Data::Root& root, MessageWriter::Zeros zeros) {
    MessageWriter out(zeros);
    Write(root, out);
    return out.Bytes();
}

int DataBuilder::GetKeyImpl(const std::type_info& type) {
    return KeyOf(type);
}

void DataBuilder::Serialize(int key, const Message& message, MessageWriter& out) {
    ExpectKey(key, message);
    std::visit([&](const auto& object) { Write(object, out); }, message);
}

// With mergeInto, fields found in the input replace single values and add to lists, while fields
// that are absent keep what the object had. The object must already be of the key's type.
DataBuilder::Message DataBuilder::Deserialize(int key, std::optional<Message> mergeInto, MessageReader in) {
    Message message = mergeInto ? std::move(*mergeInto) : NewMessage(key);
    ExpectKey(key, message);
    std::visit([&](auto& object) { Read(object, in); }, message);
    return message;
}

void DataBuilder::Write(const Data::BoardCondition& condition, MessageWriter& out) {
    using namespace ConditionField;
    out.Int32s(kColor, condition.color);
    out.Int32s(kStartColor, condition.startColor);
    out.Int32s(kStarScore, condition.starScore);
    out.Int32(kMoveCount, condition.moveCount);
}

void DataBuilder::Read(Data::BoardCondition& condition, MessageReader in) {
    using namespace ConditionField;
    while (in.Next()) {
        switch (in.Field()) {
            // Adds to the list, so values from an object that is merged into stay in front.
            case kColor: in.AppendInt32s(condition.color); break;
            case kStartColor: in.AppendInt32s(condition.startColor); break;
            case kStarScore: in.AppendInt32s(condition.starScore); break;
            case kMoveCount: condition.moveCount = in.Int32(); break;
            default: in.Skip();
        }
    }
}

void DataBuilder::Write(const Data::Bubble& bubble, MessageWriter& out) {
    using namespace BubbleField;
    out.Int32(kX, bubble.x);
    out.Int32(kY, bubble.y);
    out.Int32(kC, bubble.c);
    out.Int32(kT, bubble.t);
}

void DataBuilder::Read(Data::Bubble& bubble, MessageReader in) {
    using namespace BubbleField;
    while (in.Next()) {
        switch (in.Field()) {
            case kX: bubble.x = in.Int32(); break;
            case kY: bubble.y = in.Int32(); break;
            case kC: bubble.c = in.Int32(); break;
            case kT: bubble.t = in.Int32(); break;
            default: in.Skip();
        }
    }
}

void DataBuilder::Write(const Data::Level& level, MessageWriter& out) {
    using namespace LevelField;
    out.Int32(kNum, level.num);
    // The flag goes out as the integer 0 or 1, which Bool reads back.
    out.Int32(kIsSpinner, level.isSpinner);
    out.Int32(kDuckCount, level.rubberDuckCount);
    WriteField(kBubbles, level.bubbles, out);
    WriteField(kCovers, level.covers, out);
    WriteField(kCreators, level.creators, out);
    WriteField(kCondition, level.boardCondition, out);
    out.String(kAuthor, level.author);
    out.Int32(kIndex, level.index);
    out.String(kKey, level.key);
}

void DataBuilder::Read(Data::Level& level, MessageReader in) {
    using namespace LevelField;
    while (in.Next()) {
        switch (in.Field()) {
            case kNum: level.num = in.Int32(); break;
            case kIsSpinner: level.isSpinner = in.Bool(); break;
            case kDuckCount: level.rubberDuckCount = in.Int32(); break;
            // The new element is filled completely before the list can grow again, so the
            // reference to it stays valid while it is needed.
            case kBubbles: Read(level.bubbles.emplace_back(), in.Message()); break;
            case kCovers: Read(level.covers.emplace_back(), in.Message()); break;
            case kCreators: Read(level.creators.emplace_back(), in.Message()); break;
            // Reads into the level's existing condition, so a second such field would add to it
            // and not replace it.
            case kCondition: Read(level.boardCondition, in.Message()); break;
            case kAuthor: level.author = in.Bytes(); break;
            case kIndex: level.index = in.Int32(); break;
            case kKey: level.key = in.Bytes(); break;
            default: in.Skip();
        }
    }
}

void DataBuilder::Write(const Data::Package& package, MessageWriter& out) {
    using namespace PackageField;
    out.String(kName, package.name);
    out.Int32(kLevelCount, package.levelCount);
    WriteField(kLevels, package.levels, out);
    out.String(kKey, package.key);
}

void DataBuilder::Read(Data::Package& package, MessageReader in) {
    using namespace PackageField;
    while (in.Next()) {
        switch (in.Field()) {
            case kName: package.name = in.Bytes(); break;
            // Taken as stored; it is not compared with the number of levels read.
            case kLevelCount: package.levelCount = in.Int32(); break;
            case kLevels: Read(AppendNew(package.levels), in.Message()); break;
            case kKey: package.key = in.Bytes(); break;
            default: in.Skip();
        }
    }
}

void DataBuilder::Write(const Data::Root& root, MessageWriter& out) {
    WriteField(RootField::kUserData, root.userdata, out);
    WriteField(RootField::kPackages, root.packages, out);
}

void DataBuilder::Read(Data::Root& root, MessageReader in) {
    // Made before reading, so a decoded root has user data even when the file contains none. An
    // existing object is kept and merged into.
    if (!root.userdata) root.userdata = std::make_shared<Data::UserData>();
    while (in.Next()) {
        switch (in.Field()) {
            case RootField::kUserData: Read(*root.userdata, in.Message()); break;
            case RootField::kPackages: Read(AppendNew(root.packages), in.Message()); break;
            default: in.Skip();
        }
    }
}

void DataBuilder::Write(const Data::UserData& userData, MessageWriter& out) {
    out.String(kKey, userData.key);
}

void DataBuilder::Read(Data::UserData& userData, MessageReader in) {
    while (in.Next()) {
        // The key is the one field known here; anything else is stepped over.
        if (in.Field() == kKey) {
            userData.key = in.Bytes();
        } else {
            in.Skip();
        }
    }
}
