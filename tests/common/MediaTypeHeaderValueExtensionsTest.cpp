/*
 * Runs one table of header texts through IsJson: the two plain JSON types match in any letter
 * case, with outer blanks and parameters after the semicolon put aside, while longer type names,
 * an empty text and an absent header do not match.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "common/MediaTypeHeaderValueExtensions.h"

namespace tobrins::common {
namespace {

TEST(MediaTypeHeaderValueExtensionsTest, RecognisesJsonMediaTypesInAnyCase) {
    const std::vector<std::pair<std::optional<std::string_view>, bool>> cases = {
        {std::nullopt, false},
        {"application/json", true},
        {"Application/JSON", true},
        {"text/json", true},
        {"application/json; charset=utf-8", true},
        {" text/JSON ;charset=utf-8", true},
        {"application/jsonp", false},
        {"application/problem+json", false},
        {"text/html", false},
        {"", false},
    };
    for (const auto& [header, expected] : cases) {
        EXPECT_EQ(MediaTypeHeaderValueExtensions::IsJson(header), expected) << header.value_or("<none>");
    }
}

}  // namespace
}  // namespace tobrins::common
