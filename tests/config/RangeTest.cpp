/*
 * Checks how a bracketed text such as "[1-5)" becomes a numeric interval and how values are tested
 * against it. Two tests run tables of texts through Range and InRange, one sets the lower and
 * upper bound by separate calls, and one passes ranges through JSON, where they stand as plain
 * strings. Text that does not fit the form must give a range that refuses every value tried,
 * without an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Range.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {
namespace {

TEST(RangeTest, BoundsFollowTheBracketsOfTheText) {
    struct Row {
        const char* text;
        double additional;
        std::vector<double> inside;
        std::vector<double> outside;
    };
    // The offset moves both bounds: "[1-5]" with 0.5 becomes 1.5 to 5.5. On rounding, 4.994
    // becomes 4.99 and fits "[1-4.99]", while 4.999 becomes 5.00 and does not; 0.333 + 0.001 gives
    // 0.334, which rounds to a lower bound of 0.33. In "[2--5]" the empty piece between the dashes
    // is skipped, so the upper bound is 5 and not minus 5.
    const std::vector<Row> rows = {
        {"[1-5]", 0, {1, 3, 5}, {0.99, 5.01}},
        {"(1-5)", 0, {1.01, 4.99}, {1, 5}},
        {"[1-5)", 0, {1, 4.99}, {5}},
        {"(0-100]", 0, {0.01, 100}, {0, 100.01}},
        {"[10+", 0, {10, 1000000}, {9.99}},
        // One piece serves as both bounds.
        {"[5]", 0, {5}, {4.99, 5.01}},
        {"[1-5]", 0.5, {1.5, 5.5}, {1.49, 5.51}},
        // Values are rounded to two decimals before the test, bounds after the offset.
        {"[1-4.99]", 0, {4.994}, {4.999}},
        {"[0.333-1]", 0.001, {0.33}, {0.32}},
        {"[ 1 - 5 ]", 0, {1, 5}, {0.5}},
        // The comma groups digits, as in every authored text.
        {"[1,000-2,000]", 0, {1000, 2000}, {999.99, 2000.01}},
        {"[1,5-20]", 0, {15, 20}, {1.5, 14.99}},
        {"[1-5+", 0, {1, 1e9}, {0.9}},
        // Pieces after the second are ignored.
        {"[1-2]-9]", 0, {1, 2}, {3, 9}},
        {"[2--5]", 0, {2, 5}, {1.9, 5.1}},
    };
    for (const Row& row : rows) {
        const Range range(row.text, row.additional);
        for (const double value : row.inside) {
            EXPECT_TRUE(range.InRange(value)) << row.text << " + " << row.additional << " holds " << value;
        }
        for (const double value : row.outside) {
            EXPECT_FALSE(range.InRange(value)) << row.text << " + " << row.additional << " lacks " << value;
        }
    }
}

TEST(RangeTest, TextOutsideTheFormHoldsNothingAndNeverFails) {
    // "[1-2-3]" belongs here because its second piece, "2", has no closing bracket, whereas
    // "[1-2]-9]" in the table above is accepted with "2]" as its second piece.
    const std::vector<const char*> texts = {
        "", "-", "---", "5-10", "5", "[a-5]", "[1-b]", "[1-5", "1-5]", "[1-2-3]", "[+", "()", "[-]",
    };
    for (const char* text : texts) {
        const Range range(text);
        for (const double value : {-1.0, 0.0, 1.0, 2.0, 5.0, 7.0, 1e9}) {
            EXPECT_FALSE(range.InRange(value)) << '"' << text << "\" holds " << value;
        }
    }
    EXPECT_FALSE(Range().InRange(0));
}

TEST(RangeTest, TheHalvesCanBeSetOneByOne) {
    Range range;
    range.SetMin("(2", 0);
    EXPECT_FALSE(range.InRange(3)) << "no upper bound yet";
    // The offset belongs to the half it is given with: the upper bound becomes 4 + 1 = 5 while the
    // lower one stays at 2.
    range.SetMax("4]", 1);
    EXPECT_TRUE(range.InRange(5));
    EXPECT_FALSE(range.InRange(2));
    EXPECT_FALSE(range.InRange(5.01));
    EXPECT_TRUE(range.MinExclusive(2.5));
    EXPECT_TRUE(range.MaxInclusive(5));
    EXPECT_FALSE(range.MaxExclusive(5));
    EXPECT_FALSE(range.MinInclusive(1.99));
}

struct PointsRow {
    Range Bounds;
    int Points = 0;

    static void Describe(platform::reflect::TypeBuilder<PointsRow>& type) {
        type.Name("PointsRow")
            .Field("Bounds", &PointsRow::Bounds, "range")
            .Field("Points", &PointsRow::Points, "points");
    }
};

TEST(RangeTest, InJsonARangeIsItsText) {
    const auto rows = platform::json::FromJson<std::vector<PointsRow>>(
        R"json([{"range":"[0-10)","points":1},{"range":"[10+","points":2}])json");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_TRUE((*rows)[0].Bounds.InRange(9.99));
    EXPECT_FALSE((*rows)[0].Bounds.InRange(10));
    EXPECT_TRUE((*rows)[1].Bounds.InRange(10));
    // Writing must give back the authored text, brackets and plus sign included, and not a pair of
    // numbers.
    EXPECT_EQ(platform::json::ToJson(*rows),
              R"json([{"range":"[0-10)","points":1},{"range":"[10+","points":2}])json");

    platform::log::ScopedLogCapture log;
    // A number where the text should be costs only the range: it stays empty, one warning is
    // logged, and the rest of the row is still read.
    const auto odd = platform::json::FromJson<PointsRow>(R"({"range":7,"points":3})");
    ASSERT_TRUE(odd.has_value());
    EXPECT_FALSE(odd->Bounds.InRange(7));
    EXPECT_EQ(odd->Points, 3);
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace tobrins::config
