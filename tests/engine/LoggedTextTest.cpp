/*
 * Compares LoggedText's output with literal strings. A table covers escaping of control characters
 * and malformed UTF-8, and a second test covers the length cut, which must not split a character.
 */
#include <gmock/gmock.h>

#include "engine/base/LoggedText.h"

namespace {

using engine::LoggedText;

TEST(LoggedText, EscapesWhatCouldForgeALineOrIsNotUtf8AndKeepsTheRest) {
    struct Case {
        std::string text;
        std::string logged;
    };
    for (const Case& test : std::vector<Case>{
             {"plain text, \xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x9f",
              "plain text, \xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x9f"},
             {"a\nb\rc\td", "a\\nb\\rc\\td"},
             {std::string("nul\0end", 7), "nul\\x00end"},
             {"\x7f\x1b[31m", "\\x7f\\x1b[31m"},
             {"\xc2\x85next line", "\\u0085next line"},
             {"\xff\xfe stored", "\\xff\\xfe stored"},
             {"cut \xc3", "cut \\xc3"},
             {"overlong \xc0\xaf and surrogate \xed\xa0\x80", "overlong \\xc0\\xaf and surrogate \\xed\\xa0\\x80"},
             {"past the last \xf4\x90\x80\x80", "past the last \\xf4\\x90\\x80\\x80"},
             {"a stray \x80 continuation", "a stray \\x80 continuation"},
         }) {
        EXPECT_EQ(LoggedText(test.text), test.logged) << test.text;
    }
}

// Text of exactly kMostLoggedBytes passes unmarked; the cut and its note begin beyond that length.
TEST(LoggedText, CutsLongTextAtAWholeCharacterAndGivesItsLength) {
    const std::string name(100 << 10, 'x');
    EXPECT_EQ(LoggedText(name), std::string(engine::kMostLoggedBytes, 'x') + "... (102400 bytes in all)");
    EXPECT_EQ(LoggedText(std::string(engine::kMostLoggedBytes, 'y')), std::string(engine::kMostLoggedBytes, 'y'));

    // A two-byte letter that straddles the cut is kept whole.
    const std::string letters = std::string(engine::kMostLoggedBytes - 1, 'z') + "\xc3\xa9" + "more";
    // The total counts the input: 305 = kMostLoggedBytes - 1 + 2 for the letter + 4 for "more", so
    // the limit is 300. The kept part here is 301 bytes, one over it, because the letter starts at
    // byte 299.
    EXPECT_EQ(LoggedText(letters), std::string(engine::kMostLoggedBytes - 1, 'z') + "\xc3\xa9... (305 bytes in all)");
}

}  // namespace
