/*
 * Checks the JSON text form of the level data in both directions. The fixture puts an in-memory
 * file system behind Root, so that saving a tree leaves its linked texts in a map where tests can
 * read, plant or break them before loading. The remaining tests hand objects and strings straight
 * to JsonWriter and JsonReader, to pin down defaults, conversions, depth and errors.
 */
#include <gmock/gmock.h>

#include <map>

#include "data/DataContainer.h"
#include "data/json/JsonReader.h"
#include "data/json/JsonWriter.h"
#include "support/Game.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Keeps each text under its path and notes the order of writes. Contexts are ignored: loading one
// gives an empty string and saving one does nothing.
struct MemoryFileSystem : IJsonFileSystem {
    std::string Read(const std::string& path) override {
        // Indexing the map with an unknown path would insert an empty text, which would then be
        // parsed as broken; the exception is what lets Root::Load treat the text as absent and
        // make an empty tree.
        if (!texts.contains(path)) throw FileNotFoundException("no " + path);
        return texts[path];
    }
    void Write(const std::string& path, const std::string& content) override {
        written.push_back(path);
        texts[path] = content;
    }
    std::string LoadContext(const std::string&) override { return {}; }
    void SaveContext(const std::string&, const std::string&) override {}

    std::map<std::string, std::string> texts;
    std::vector<std::string> written;
};

class SourceForm : public testing::Test {
protected:
    // Members are initialised before this body runs, so the game has booted and the file system
    // exists when it is installed.
    SourceForm() { JsonFileSystem::SetFileSystem(files); }

    Game game{{.boot = Boot::EngineOnly}};
    std::shared_ptr<MemoryFileSystem> files = std::make_shared<MemoryFileSystem>();
};

TEST_F(SourceForm, SpreadsATreeOverLinkedTextsAndKeysItByPath) {
    const auto tree = std::make_shared<Data::Root>();
    tree->packages = {std::make_shared<Data::Package>()};
    tree->packages[0]->name = "Episode1";
    tree->packages[0]->levels = {std::make_shared<Data::Level>(), std::make_shared<Data::Level>()};
    tree->packages[0]->levels[1]->bubbles = {{1, 2, 3, 4}};
    // The current package has no place in the text form; the expected root text below holds only
    // userdata and packages.
    tree->currentPackage = tree->packages[0];
    Root::Save(tree);

    // A linked text is written before the one that refers to it, so the root comes last.
    EXPECT_THAT(files->written, ElementsAre("Episode1_package", "packages", "Data.Root"));
    EXPECT_EQ(files->texts["Data.Root"],
              "{\n\t\"userdata\":{\n\t\t\"key\":\"userdata\"\n\t},\n\t\"packages\":\"packages\"\n}");
    // Tabs and line breaks are removed so that the text can be compared as one line. The level
    // count is written as stored, 0, and not worked out from the two levels.
    EXPECT_EQ(
        text::Replace(text::Replace(files->texts["packages"], "\t", ""), "\n", ""),
        R"([{"key":"packages.Episode1","name":"Episode1","levelCount":0,"levels":"Episode1_package","index":0}])");

    const Data::LevelPtr level = Root::Load()->packages.at(0)->levels.at(1);
    // Keys follow the path: the package contributes its name, Episode1, and the level its index,
    // 1.
    EXPECT_EQ(level->key, "packages.Episode1.levels.1");
    EXPECT_THAT(level->bubbles, ElementsAre(Data::Bubble{1, 2, 3, 4}));
}

TEST_F(SourceForm, AMissingTextGivesAnEmptyTreeAndABrokenOneNone) {
    EXPECT_TRUE(Root::Load()->packages.empty());
    EXPECT_EQ(game.Logged("no Data.Root Data.Root.Load() Fail, Making empty one"), 1);

    // The question mark is the third character of the third line, after two spaces, so the
    // reported position counts from 1.
    files->texts["Data.Root"] = "{\n\"userdata\":\n  ?}";
    game.ExpectLog("  on Data.Root.txt Line:3  Col:3");
    EXPECT_EQ(Root::Load(), nullptr);
}

TEST(JsonWriter, ALevelOnItsOwnLosesItsKey) {
    Data::Level level;
    level.key = "old";
    level.author = "a\"b";
    level.covers = {{1, 0, 0, 16}};
    // The key set above is absent from the output, while zeros, false and empty lists are written
    // because those fields declare no default to leave out.
    EXPECT_EQ(JsonWriter::Serialize(level, {.prettyPrint = false}),
              R"({"author":"a\"b","index":0,"num":0,"isSpinner":false,"rubberDuckCount":0,"bubbles":[],)"
              R"("covers":[{"x":1,"y":0,"c":0,"t":16}],"creators":[],)"
              R"("boardCondition":{"color":[],"startColor":[],"starScore":[],"moveCount":40},"levelNumber":0})");
}

// A linked list small enough to show what is left out, and easy to close into a cycle.
struct Chain {
    float weight = 1;
    std::shared_ptr<Chain> next;

    static auto JsonFields() {
        // The name in the text, "w", differs from the member's, and a weight equal to the declared
        // default is not written.
        return std::tuple{JsonField("w", &Chain::weight).DefaultValue(1), JsonField("next", &Chain::next)};
    }
};

TEST(JsonWriter, LeavesOutDefaultsAndNullsAndStopsAtACycle) {
    // The outer weight equals its default and the inner link is null, so both vanish. The float
    // 0.1f is written in its shortest form, 0.1, and not with the digits it gains as a double.
    const auto chain = std::make_shared<Chain>(Chain{1, std::make_shared<Chain>(Chain{0.1f})});
    EXPECT_EQ(JsonWriter::Serialize(chain, {.prettyPrint = false}), R"({"next":{"w":0.1}})");

    // The writer does not look for cycles; it follows the link until the depth limit of 25 stops
    // it.
    chain->next = chain;
    EXPECT_THAT([&] { JsonWriter::Serialize(chain); },
                ThrowsMessage<JsonSerializationException>(HasSubstr("The maxiumum depth of 25 was exceeded.")));
    // The object owns itself through this link and would never be freed if the cycle stayed.
    chain->next = nullptr;
}

TEST(JsonReader, CoercesScalarsAndRefusesWhatCannotFit) {
    // Strings and numbers convert where the value fits: "12" gives 12, 3.0 gives 3, 1 gives true
    // and 7 gives "7". A null list is accepted, an empty boardCondition keeps its default of 40
    // moves, and the unknown field "later" is skipped.
    const auto level = JsonReader::Deserialize<Data::Level>(
        R"({"index":"12","num":3.0,"isSpinner":1,"author":7,"covers":null,"boardCondition":{},"later":[{}]})");
    EXPECT_EQ(std::tie(level.index, level.num, level.isSpinner, level.author, level.boardCondition.moveCount),
              std::tuple(12, 3, true, "7", 40));

    // Null is refused for the whole level although it is accepted for a field. 3000000000 exceeds
    // the largest int, 2147483647, and 1e999 is beyond even a double.
    for (const char* json : {"", "null", "[]", R"({"num":"x"})", R"({"num":3000000000})", R"({"num":1e999})",
                             R"({"bubbles":{}})", R"({"bubbles":[1]})", R"({"author":[]})"}) {
        EXPECT_THROW(JsonReader::Deserialize<Data::Level>(json), JsonDeserializationException) << json;
    }
}

}  // namespace
