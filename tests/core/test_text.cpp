#include "core/text.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vantori;

TEST(Text, RoundHalfEven)
{
    struct Case {
        double value;
        std::int64_t expected;
    };
    const Case cases[] = {{62.5, 62}, {79.5, 80}, {78.5, 78},  {12.5, 12},  {72.5, 72}, {0.5, 0}, {1.5, 2},
                          {-0.5, 0},  {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {91.0, 91}, {0.0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(round_half_even(c.value), c.expected) << c.value;
}

TEST(Text, DoublesUseShortestRoundTripFormWithPointZero)
{
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {{100.0, "100.0"},
                          {66.67, "66.67"},
                          {0.1, "0.1"},
                          {1e-05, "1e-05"},
                          {0.0001, "0.0001"},
                          {1e16, "1e+16"},
                          {1e15, "1000000000000000.0"},
                          {-2.5, "-2.5"},
                          {0.0, "0.0"},
                          {1234.5678, "1234.5678"},
                          {1.7976931348623157e308, "1.7976931348623157e+308"},
                          {1767225600.123456, "1767225600.123456"}};
    for (const auto& c : cases)
        EXPECT_EQ(format_double(c.value), c.expected);
}

TEST(Text, TitleCaseAndDisplayForm)
{
    EXPECT_EQ(title_case("very easy"), "Very Easy");
    EXPECT_EQ(title_case("EASY"), "Easy");
    EXPECT_EQ(title_case("medium-hard"), "Medium-Hard");
    EXPECT_EQ(title_case("ọ̀rọ̀ ÌBÉÈRÈ"), "Ọ̀rọ̀ Ìbéèrè");
    EXPECT_EQ(display_form("creative_arts"), "Creative Arts");
}

TEST(Text, TrimCaseMapping)
{
    EXPECT_EQ(trim("  \t P2 \n"), "P2");
    EXPECT_EQ(trim("\xC2\xA0word\xE3\x80\x80"), "word"); // no-break space and ideographic space
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(to_upper("eng"), "ENG");
    EXPECT_EQ(to_lower(" Approved "), " approved ");
    EXPECT_EQ(to_lower("ÉCOLE"), "école");
}

TEST(Text, TimestampsLeaveOutAZeroFraction)
{
    using namespace std::chrono;
    const auto whole = system_clock::time_point(seconds(1772373909)); // 2026-03-01T14:05:09Z
    EXPECT_EQ(utc_timestamp(whole), "2026-03-01T14:05:09+00:00");
    EXPECT_EQ(utc_timestamp(whole + microseconds(123456)), "2026-03-01T14:05:09.123456+00:00");
    EXPECT_EQ(utc_timestamp(whole + microseconds(5)), "2026-03-01T14:05:09.000005+00:00");

    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(local_timestamp(whole + microseconds(123456)), "2026-03-01T14:05:09.123456");
    EXPECT_EQ(local_timestamp(whole), "2026-03-01T14:05:09");
}

TEST(Text, Utf8Validation)
{
    EXPECT_TRUE(is_valid_utf8("Ọlá — مرحبا"));
    EXPECT_FALSE(is_valid_utf8("\xC3\x28"));
    EXPECT_FALSE(is_valid_utf8("\xFF"));
}
