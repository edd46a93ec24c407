/*
 * Checks Split against a table of texts, separators and expected pieces, where n separators give n
 * + 1 pieces.
 */
#include "platform/text/Split.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tobrins::platform::text {
namespace {

TEST(SplitTest, KeepsEveryPieceBetweenTheSeparatorsEmptyOnesIncluded) {
    using Pieces = std::vector<std::string_view>;
    // A longer separator matches only as a whole: "\r\n" does not cut "one\rtwo" at its lone "\r".
    // Pieces are compared in text order.
    const struct {
        std::string_view text;
        std::string_view separator;
        Pieces expected;
    } cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {"a,,b", ",", {"a", "", "b"}},
        {",a,", ",", {"", "a", ""}},
        {"", ",", {""}},
        {"no separator", ",", {"no separator"}},
        {"one\r\ntwo\r\n", "\r\n", {"one", "two", ""}},
        {"one\rtwo", "\r\n", {"one\rtwo"}},
        {"a,b", "", {"a,b"}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Split(test.text, test.separator), test.expected) << '"' << test.text << '"';
    }
}

}  // namespace
}  // namespace tobrins::platform::text
