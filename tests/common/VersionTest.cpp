/*
 * Checks that version text of two to four dotted numbers parses into a value whose absent parts
 * are stored as -1, and that such parts sort first and are left out when the version is printed.
 * One test runs a table of accepted and refused texts, the other compares parsed values and turns
 * them back into text.
 */
#include "common/Version.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace tobrins::common {
namespace {

TEST(VersionTest, TwoToFourDottedNumbersParse) {
    const struct {
        const char* text;
        // nullopt marks a text that must be refused; 2147483648 is one more than a signed 32-bit
        // number can hold.
        std::optional<Version> expected;
    } rows[] = {
        {"2.13.0", Version{2, 13, 0, -1}},
        {"1.2", Version{1, 2, -1, -1}},
        {"1.2.3.4", Version{1, 2, 3, 4}},
        {"0.0", Version{0, 0, -1, -1}},
        {"", std::nullopt},
        {"7", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"1..2", std::nullopt},
        {"1.2.", std::nullopt},
        {"-1.2", std::nullopt},
        {" 1.2", std::nullopt},
        {"1.2b", std::nullopt},
        {"2147483648.0", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Version::TryParse(row.text), row.expected) << '"' << row.text << '"';
    }
}

TEST(VersionTest, MissingPartsOrderFirstAndTheTextShowsOnlyTheGivenParts) {
    const Version shortForm = *Version::TryParse("2.13");
    const Version build = *Version::TryParse("2.13.0");
    EXPECT_LT(shortForm, build);
    EXPECT_LT(build, *Version::TryParse("2.13.1"));
    // Parts compare as numbers: 9 is below 10, although as plain text "2.9.9" would sort after
    // "2.10".
    EXPECT_LT(*Version::TryParse("2.9.9"), *Version::TryParse("2.10"));
    EXPECT_EQ(shortForm.ToString(), "2.13");
    EXPECT_EQ(build.ToString(), "2.13.0");
    EXPECT_EQ(Version{}.ToString(), "0.0");
    EXPECT_EQ(Version::TryParse("1.2.3.4")->ToString(), "1.2.3.4");
}

}  // namespace
}  // namespace tobrins::common
