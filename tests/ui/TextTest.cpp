/*
 * Checks how string tables are parsed, how a text is chosen for the device's language, and how
 * numbers are shown in labels. The games here boot the engine alone, without any screens, and the
 * language comes from the device JSON given to each game.
 */
#include "Screens.h"
#include "engine/storage/Files.h"
#include "ui/text/Kit2dTextWrap.h"
#include "ui/text/Locale.h"
#include "ui/text/LocaleString.h"
#include "ui/text/StringTableReader.h"
#include "ui/text/TextMeshEx.h"

TEST(StringTable, ReadsQuotesLineBreaksAndStopsAtAnEmptyLine) {
    // A doubled quote stands for one quote, text between a closing quote and the comma ("junk") is
    // dropped, and a typed backslash with n becomes a line break. The comma after "b" opens a
    // second, empty field. The blank line ends the table for good, so "never" is not read.
    StringTableReader reader("a,,\"say \"\"hi\"\", twice\"junk,one\\ntwo\r\nb,\r\n\r\nnever");
    EXPECT_EQ(reader.ReadRow(), (Lines{"a", "", "say \"hi\", twice", "one\ntwo"}));
    EXPECT_EQ(reader.ReadRow(), (Lines{"b", ""}));
    EXPECT_FALSE(reader.ReadRow());
    EXPECT_FALSE(reader.ReadRow());
}

TEST(Locale, EveryLanguageHasItsOwnRestoreMessage) {
    // The prefixes run just far enough to tell the languages apart: Danish and Norwegian both
    // begin with "Vil du g".
    const std::pair<std::string, std::string> starts[] = {{"Finnish", "Restore"},
                                                          {"Swedish", "Vill du"},
                                                          {"Danish", "Vil du gendanne"},
                                                          {"Norwegian", "Vil du gjen"},
                                                          {"German", "Frühere"}};
    for (const auto& entry : starts) {
        RunApart([&] {
            Game game({.boot = Boot::EngineOnly, .deviceJson = R"({"language": ")" + entry.first + "\"}"});
            EXPECT_THAT(Locale::GetString("restore_message"), testing::StartsWith(entry.second));
        });
    }
}

TEST(Locale, LaterTablesWinAndTheLastRowStandsInForAMissingLanguage) {
    const TempDir resources;
    // The table has no row for German, so its last row, SE, is used and "later" replaces the
    // built-in message. That row has no cell for "unfilled", so the lookup logs a mismatch and
    // returns the key itself.
    ASSERT_TRUE(engine::WriteFile(resources / "extra.csv", "x,restore_message,unfilled\nEN,a,b\nSE,later\n"));
    Game game({.boot = Boot::EngineOnly, .deviceJson = R"({"language": "German"})", .resourcesDir = resources.Path()});
    game.ExpectLog("Miss match Locale String Table : unfilled");
    EXPECT_TRUE(Locale::LoadStringTable("extra"));
    EXPECT_FALSE(Locale::LoadStringTable("absent"));
    EXPECT_EQ(Locale::GetString("restore_message"), "later");
    EXPECT_EQ(Locale::GetString("unfilled"), "unfilled");

    LocaleString greeting;
    greeting.SetAll("Hello");
    greeting.Set("DE", "Hallo");
    EXPECT_EQ(greeting.ToString(), "Hallo");
}

TEST(CountUp, ShowsEveryStepAtAnEvenPace) {
    Game game({.boot = Boot::EngineOnly});
    Node::Create("counter").Add<TextMeshEx>();
    auto& label = Node::Create("label").Add<Label>("x1,002y");
    // Counting from 1,002 to 999 takes three steps of 0.1 seconds each. The first step shows at
    // once, the letters around the number are dropped, and the repeated 999 proves that the count
    // stops there.
    TextMeshEx::IncreaseNumberWithAnimation(label, 999, 0.3f);
    for (const char* shown : {"1,001", "1,000", "999", "999"}) {
        EXPECT_EQ(label.Text(), shown);
        game.Step(7);
    }
    game.ExpectLog("Error : TrimToNumber");
    // Eleven nines do not fit in an int, so the result is 0 and an error is logged.
    label.SetText("99999999999");
    EXPECT_EQ(TextMeshEx::TrimToNumber(label), 0);
}

TEST(TextWrap, ConvertsOnlyChangedValues) {
    Game game({.boot = Boot::EngineOnly});
    auto& label = Node::Create("label").Add<Label>();
    Kit2dTextWrap<int> moves(label, 3);
    moves.SetCustomConverter([](int count) { return std::to_string(count) + " left"; });
    // The wrapper already holds 3, so the label keeps its plain text. Only the change to 2 runs
    // the converter.
    moves.SetValue(3);
    EXPECT_EQ(label.Text(), "3");
    moves.SetValue(2);
    EXPECT_EQ(label.Text(), "2 left");
}
