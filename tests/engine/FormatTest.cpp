/*
 * Pins down how numbers, dates and dynamic values are written and read, mostly at their edges:
 * ties, overflow, broken UTF-8, the first day of the calendar and missing keys. Unreadable text
 * gives an empty result, whereas reading a value as a wrong type throws.
 */
#include "support/Game.h"

namespace {

TEST(Format, Numbers) {
    EXPECT_EQ(text::Grouped(-1234567), "-1,234,567");
    EXPECT_EQ(text::Grouped(-123), "-123");
    EXPECT_EQ(text::Grouped(1234.5, 2), "1,234.50");
    EXPECT_EQ(text::FromFloat(0.1f), "0.1");
    EXPECT_EQ(text::FromFloat(3), "3");
    // Ties go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(text::ToInt(" +12 "), 12);
    for (const char* bad : {"", "1x", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(text::ToInt(bad)) << bad;
    // The stray byte and the cut-off sequence of two bytes each become one replacement character.
    EXPECT_EQ(text::Decode("a색\xff\xe2\x82"), U"a색\ufffd\ufffd");
}

TEST(Format, Dates) {
    // The default date is the earliest one, and going back from it stays there.
    EXPECT_EQ(DateTime().AddDays(-1).Format("yyyy/MM/dd HH:mm:ss"), "0001/01/01 00:00:00");
    const DateTime leapDay = *DateTime::Parse("2028-02-29 23:59:58");
    EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Tuesday);
    EXPECT_EQ(leapDay.AddSeconds(2), DateTime::Parse("2028/3/1"));
    // The difference is 2 days, 22:59:58. `Hours` gives the part beyond whole days, not 70.
    EXPECT_EQ((leapDay - DateTime(2028, 2, 27, 1)).Hours(), 22);
    for (const char* bad :
         {"", "NONE", "2027-02-29", "2027-13-01", "2027-01-01 24:00", "2027-01-01 1:2:3x", "0000-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Value, ReadsOnlyAsWhatItHolds) {
    enum class Result { Next, Close };
    const auto shared = std::make_shared<int>(4);
    const Value value = Value::Dictionary{{"list", Value::Array{"text", 2, Result::Close, shared}}};
    EXPECT_EQ(value["list"][0].As<std::string>(), "text");
    EXPECT_THROW(value["list"][0].As<bool>(), engine::Error);
    // A whole number may be read as a float, but not as an enum.
    EXPECT_EQ(value["list"][1].As<float>(), 2);
    EXPECT_FALSE(value["list"][1].Is<Result>());
    EXPECT_EQ(value["list"][2].As<Result>(), Result::Close);
    EXPECT_EQ(value["list"][3].As<std::shared_ptr<int>>(), shared);
    // A missing key can be indexed further without an error, and the fallback comes out at the
    // end.
    EXPECT_EQ(value["absent"][7].Or(-1), -1);
}

}  // namespace
