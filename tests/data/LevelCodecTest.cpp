/*
 * Holds the binary codec against protoc as an independent reference: protoc encodes a text sample
 * by the schema, DataBuilder decodes and encodes it again, and the bytes must match. Short hex
 * messages then pin single rules of the wire format, such as defaults, merging and packed lists.
 * The last tests feed damaged input, for which DecodingError is the only failure allowed. The
 * shell must be able to find protoc.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/BuildInfo.h"
#include "data/codec/DataBuilder.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Zeros = MessageWriter::Zeros;

// Turns pairs such as "08 03" into the bytes 8 and 3. Blanks only separate, so tests use double
// ones to set fields apart.
std::string Hex(const std::string& pairs) {
    std::istringstream in(pairs);
    std::string bytes;
    // Reading into an int takes a whole pair as one number; reading into a char would take a
    // single character.
    for (int byte; in >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

// Encodes one message bare, without the tag and length that it has inside a parent.
template <class T>
std::string Written(const T& message, Zeros zeros) {
    MessageWriter out(zeros);
    DataBuilder::Write(message, out);
    return out.Bytes();
}

Data::Level ReadLevel(const std::string& hex) {
    // Starting from a fresh level lets tests see which defaults survive when a field is absent.
    Data::Level level;
    DataBuilder::Read(level, MessageReader(Hex(hex)));
    return level;
}

std::string Schema() {
    return engine::ReadFile(std::filesystem::path(BuildInfo::kAssetsDir) / "../src/data/codec/LevelFile.proto").value();
}

// `direction` is "encode" or "decode".
std::string Protoc(const std::string& direction, const std::string& input, const std::string& schema = Schema()) {
    const TempDir dir;
    EXPECT_TRUE(engine::WriteFile(dir / "levels.proto", schema) && engine::WriteFile(dir / "input", input));
    const ShellResult result =
        RunShell("cd" + Argument(dir.Path()) + " && protoc --" + direction + "=Data.Root levels.proto < input");
    EXPECT_TRUE(result.succeeded);
    return result.output;
}

// Values are chosen to exercise the encoding: -1 takes ten bytes as a number, 1300 takes two, the
// author is not ASCII, and one bubble is entirely empty.
const std::string kSample = R"(
    userdata { key: "userdata" }
    packages {
        name: "Episode1" levelCount: 1 key: "packages.Episode1"
        levels {
            num: 7 isSpinner: true rubberDuckCount: 2 author: "누리" index: -1 key: "first"
            bubbles { x: 1 y: 2 c: 3 t: 1300 } bubbles {} covers { t: 16 } creators { t: 26 }
            boardCondition { color: [0, 3] startColor: [3] starScore: [100, 2000, 30000] moveCount: 25 }
        }
    })";

TEST(LevelCodec, ReadsAndWritesWhatProtocDoes) {
    const std::string bytes = Protoc("encode", kSample);
    const auto root = DataBuilder::Decode(bytes);

    EXPECT_EQ(root->userdata->key, "userdata");
    const Data::Package& package = *root->packages.at(0);
    EXPECT_EQ(std::tie(package.name, package.levelCount, package.key), std::tuple("Episode1", 1, "packages.Episode1"));
    const Data::Level& level = *package.levels.at(0);
    EXPECT_EQ(std::tie(level.num, level.isSpinner, level.rubberDuckCount, level.author, level.index, level.key),
              std::tuple(7, true, 2, "누리", -1, "first"));
    EXPECT_THAT(level.bubbles, ElementsAre(Data::Bubble{1, 2, 3, 1300}, Data::Bubble{}));
    EXPECT_THAT(level.covers, ElementsAre(Data::Bubble{.t = 16}));
    EXPECT_THAT(level.creators, ElementsAre(Data::Bubble{.t = 26}));
    EXPECT_EQ(level.boardCondition, (Data::BoardCondition{{0, 3}, {3}, {100, 2000, 30000}, 25}));
    // Omitting zeros matches protoc because the sample sets no single field to zero. The 0 in the
    // colour list is an element, and elements are always written.
    EXPECT_EQ(DataBuilder::Encode(*root, Zeros::Omit), bytes);
}

TEST(LevelCodec, ReadsPackedListsAndFieldsOfALaterVersion) {
    std::string schema = Schema();
    // These lists are written one element at a time in the current schema; here protoc packs them
    // into blocks, which the reader must accept as well.
    for (const std::string list : {"color = 1", "startColor = 2", "starScore = 3"}) {
        schema = engine::text::Replace(schema, list, list + " [packed = true]");
    }
    // The added fields bring every other wire type: eight bytes for the double, a length for the
    // string, a group, and four bytes for the fixed32. The replacement ends with the original key
    // field, so known fields keep their numbers.
    const std::string later =
        "optional double a = 20; optional string b = 21; optional group G = 22 { optional "
        "fixed32 c = 1; } optional string key = 100;";
    schema = engine::text::Replace(schema, "optional string key = 100;", later);
    const std::string sample = engine::text::Replace(kSample, "key:", R"(a: 0.5 b: "new" G { c: 9 } key:)");

    const auto root = DataBuilder::Decode(Protoc("encode", sample, schema));
    // Unknown fields are dropped and packed lists come out unpacked, so the result equals the
    // plain sample under the current schema.
    EXPECT_EQ(DataBuilder::Encode(*root, Zeros::Omit), Protoc("encode", kSample));
}

TEST(LevelCodec, ProtocReadsThePackedLevelsWhole) {
    const auto file = std::filesystem::path(BuildInfo::kBakedDir) / "Data.Root.MASTER.bin.bytes";
    const std::string bytes = engine::ReadFile(file).value();
    const std::string decoded = Protoc("decode", bytes);
    EXPECT_THAT(decoded, HasSubstr(R"(key: "packages.Episode2.levels.19")"));
    // Explicit zeros appear in the decoded text and are encoded again, so the round trip returns
    // the same bytes only if the fields stand in the order protoc writes them and none is unknown
    // to the schema.
    EXPECT_TRUE(Protoc("encode", decoded) == bytes);
}

TEST(LevelCodec, OnlyTheDesignersFormKeepsZeros) {
    // A tag is the field number times 8 plus the wire type: 08 and 18 are numbers in fields 1 and
    // 3. Keeping zeros adds 10 00 and 20 00 for fields 2 and 4.
    EXPECT_EQ(Written(Data::Bubble{3, 0, 2, 0}, Zeros::Omit), Hex("08 03 18 02"));
    EXPECT_EQ(Written(Data::Bubble{3, 0, 2, 0}, Zeros::Keep), Hex("08 03 10 00 18 02 20 00"));
    // The default of 40 moves holds when boardCondition is absent and when it is present but empty
    // (3a 00). Only an explicit zero in its field 4 (20 00) replaces it.
    EXPECT_EQ(ReadLevel("").boardCondition.moveCount, 40);
    EXPECT_EQ(ReadLevel("3a 00").boardCondition.moveCount, 40);
    EXPECT_EQ(ReadLevel("3a 02 20 00").boardCondition.moveCount, 0);
}

TEST(LevelCodec, RepeatedFieldsAppendAndScalarsReplace) {
    const Data::Level level =
        ReadLevel("08 01  22 02 08 05  2a 00  22 02 08 06  3a 04 1a 02 01 02  3a 02 18 03  08 09");
    EXPECT_EQ(level.num, 9);
    EXPECT_THAT(level.bubbles, ElementsAre(Data::Bubble{.x = 5}, Data::Bubble{.x = 6}));
    EXPECT_THAT(level.boardCondition.starScore, ElementsAre(1, 2, 3));
}

TEST(LevelCodec, DispatchesByKey) {
    EXPECT_EQ(DataBuilder::GetKeyImpl(typeid(Data::UserData)), 5);
    // A type without a key gives -1 instead of an exception.
    EXPECT_EQ(DataBuilder::GetKeyImpl(typeid(int)), -1);
    MessageWriter out;
    DataBuilder::Serialize(1, Data::Bubble{.y = 4}, out);
    // Decoding starts from the value passed in, so x stays 2 and only y is taken from the bytes.
    const auto merged = DataBuilder::Deserialize(1, Data::Bubble{.x = 2}, MessageReader(out.Bytes()));
    EXPECT_EQ(std::get<Data::Bubble>(merged), (Data::Bubble{2, 4}));
    // Key 2 belongs to another type than the bubble given, and key 6 below belongs to none.
    EXPECT_THROW(DataBuilder::Serialize(2, Data::Bubble{}, out), std::invalid_argument);
    EXPECT_THROW(DataBuilder::Deserialize(6, {}, MessageReader("")), std::invalid_argument);
}

TEST(LevelCodec, RefusesMalformedInput) {
    // Tags in the last rows take two bytes: a6 01 is 166, field 20 with wire type 6; a3 01 opens a
    // group in field 20, and ac 01 closes one in field 21.
    for (const char* hex : {
             "08",                                   // No value.
             "08 80 80 80 80 80 80 80 80 80 80 01",  // An overlong number.
             "22 ff ff ff ff ff ff ff ff ff 01",     // A length beyond the data.
             "0a 00",                                // A number sent as bytes.
             "20 01",                                // A message sent as a number.
             "3a 03 0a 01 80",                       // A packed block that ends inside a number.
             "00 00",                                // Field 0.
             "a6 01",                                // No such wire type.
             "a3 01 ac 01",                          // A group closed by another's end.
         }) {
        EXPECT_THROW(ReadLevel(hex), DecodingError) << hex;
    }
    // The byte 0x1b opens a group in field 3, so this input nests a million of them. The reader
    // has to give up with an error before the recursion uses up the stack.
    EXPECT_THROW(DataBuilder::Decode(std::string(1'000'000, '\x1b')), DecodingError) << "groups in groups";
}

TEST(LevelCodec, SurvivesTruncationAndDamage) {
    const std::string bytes = Protoc("encode", kSample);
    // The userdata field takes 13 bytes: a tag, a length and 11 bytes of content. Cut exactly
    // there, the input would be a complete message, so the loop starts one byte later, where each
    // cut falls inside the packages field.
    const size_t userDataEnd = 13;
    for (size_t length = userDataEnd + 1; length < bytes.size(); ++length) {
        EXPECT_THROW(DataBuilder::Decode(bytes.substr(0, length)), DecodingError) << length;
    }

    // A fixed seed makes every run damage the same bytes, so a failure can be repeated.
    engine::RandomStream random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = bytes;
        // Range has to exclude its upper bound here, since an index equal to the size lies past
        // the last byte.
        damaged[random.Range(0, static_cast<int>(bytes.size()))] = static_cast<char>(random.Range(0, 256));
        try {
            // Even when the damage hits the userdata field, a tree that decodes must still have
            // that object.
            EXPECT_NE(DataBuilder::Decode(damaged)->userdata, nullptr);
        } catch (const DecodingError&) {
            // The one way in which decoding may fail.
        }
    }
}

}  // namespace
