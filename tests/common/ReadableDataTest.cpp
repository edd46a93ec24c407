/*
 * Checks a small ordered set of named values that turns itself into JSON text on one line or
 * indented, and into a bracketed error text when a value cannot be written.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/ReadableData.h"

namespace tobrins::common {
namespace {

TEST(ReadableDataTest, WritesMembersInOrderInEitherFormatting) {
    ReadableData line(JsonFormatting::None, {{"zone", 3}, {"name", "gate"}});
    line["ok"] = true;
    // Writing to an existing name replaces its value in place, so zone stays first and the count
    // is 3.
    line["zone"] = 4;
    EXPECT_EQ(line.ToString(), R"({"zone":4,"name":"gate","ok":true})");
    EXPECT_EQ(line.Count(), 3u);

    ReadableData block(JsonFormatting::Indented);
    block["a"] = 1;
    block["list"] = ReadableData::Value::array({1, 2});
    EXPECT_EQ(block.ToString(), "{\n  \"a\": 1,\n  \"list\": [\n    1,\n    2\n  ]\n}");
    EXPECT_EQ(ReadableData(JsonFormatting::None).ToString(), "{}");
}

TEST(ReadableDataTest, AValueThatCannotBeWrittenGivesTheBracketedErrorText) {
    ReadableData data(JsonFormatting::None);
    // These bytes are not valid UTF-8, and ToString must report that in its text instead of
    // throwing.
    data["bad"] = std::string("\xff\xfe");
    const std::string text = data.ToString();
    EXPECT_EQ(text.rfind("[Json error. ", 0), 0u) << text;
    EXPECT_EQ(text.back(), ']');
    EXPECT_NE(text.find("UTF-8"), std::string::npos) << text;
}

}  // namespace
}  // namespace tobrins::common
