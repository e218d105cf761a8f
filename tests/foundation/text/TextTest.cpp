/*
 * Pins down the exact output of the text helpers for numbers, durations, letters and parsing,
 * mainly at the edges: rounding, NaN, negative values, overflow and broken UTF-8.
 */
#include <gtest/gtest.h>

#include "foundation/text/Characters.h"
#include "foundation/text/Format.h"
#include "foundation/text/Parsing.h"

namespace ebrin {

TEST(Format, Numbers) {
    EXPECT_EQ(Format::Shortest(0.1f), "0.1");
    EXPECT_EQ(Format::Shortest(150), "150");
    EXPECT_EQ(Format::General(1.0f / 3), "0.3333333");
    EXPECT_EQ(Format::General(9999999), "9999999");
    // General keeps seven significant digits, so the eighth brings the exponent form.
    EXPECT_EQ(Format::General(1e7f), "1E+07");
    EXPECT_EQ(Format::General(NAN), "NaN");
    EXPECT_EQ(Format::Fixed(42.5, 2), "42.50");
    // 0.125 is an exact half and rounds away from zero.
    EXPECT_EQ(Format::Fixed(0.125, 2), "0.13");
    // A result that rounds to zero loses its minus sign.
    EXPECT_EQ(Format::Fixed(-0.001, 2), "0.00");
}

TEST(Format, Durations) {
    EXPECT_EQ(Format::Span(3725.9, "mm:ss"), "02:05");
    // 90061 seconds are 1 day and 01:01:01; the sign and the day are dropped.
    EXPECT_EQ(Format::Span(-90061, "hh:mm:ss"), "01:01:01");
    EXPECT_EQ(Format::Span(NAN, "ss"), "00");

    // Tenths are cut, not rounded, so 59.95 never shows as 60. Units that are zero are left out,
    // and a space replaces a missing day part.
    const std::pair<float, const char*> cases[] = {{3725, " 1h 2m 5s"}, {90061.5f, "1d 1h 1m 1.5s"},
                                                   {0.05f, " 0.0s"},    {59.95f, " 59.9s"},
                                                   {120, " 2m"},        {0, "0s"},
                                                   {-3725, "0s"},       {NAN, "0s"}};
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(Utils::PrettySeconds(seconds), expected);
}

TEST(Characters, WorkOnLettersAndSurviveBrokenText) {
    EXPECT_EQ(Characters::Count("Éloïse"), 6u);
    EXPECT_EQ(Characters::First("Éloïse", 4), "Éloï");
    EXPECT_EQ(Characters::First("Éloïse", 40), "Éloïse");
    EXPECT_EQ(Characters::ToLower("ÉLOÏSE ŒÑ"), "éloïse œñ");
    // The stray byte becomes the replacement character.
    EXPECT_EQ(Characters::ToUpper("é\xff"), "É\ufffd");
}

TEST(Parsing, NounsBlanksAndNumbers) {
    EXPECT_EQ(Utils::ParseFirstNoun("xOnDragAndDrop"), "On");
    EXPECT_EQ(Utils::ParseLastNoun("OnDragAndDrop_2"), "Drop");
    EXPECT_EQ(Utils::ParseFirstNoun("none"), "");
    EXPECT_TRUE(Utils::IsNullOrWhiteSpace(" \t\u00a0"));
    EXPECT_FALSE(Utils::IsNullOrWhiteSpace(" \xff"));
    EXPECT_EQ(Extensions::ToInt(" -42 "), -42);
    // Too large for 32 bits, so the result is 0 and not a wrapped number.
    EXPECT_EQ(Extensions::ToInt("5000000000"), 0);
    EXPECT_EQ(Extensions::ToLong("5000000000"), 5000000000);
}

}  // namespace ebrin
