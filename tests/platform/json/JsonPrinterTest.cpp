/*
 * Prints JSON values to text and compares the result with exact strings, in the compact and the
 * indented layout. One nested sample serves both layouts, while reals and strings are built
 * directly as values. Where exact text is not the point, the printed text goes back through the
 * parser and must give the same value.
 */
#include "platform/json/JsonPrinter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/json/JsonParser.h"

namespace tobrins::platform::json {
namespace {

Value Sample() {
    // Holds an empty object and an empty list beside filled ones, because the indented layout
    // keeps empty containers on one line as {} and [].
    return JsonParser::Parse(R"({"a":1,"b":[true,null],"c":{},"d":[],"e":{"f":"x"}})");
}

TEST(JsonPrinterTest, CompactHasNoWhitespace) {
    EXPECT_EQ(JsonPrinter::Print(Sample()), R"({"a":1,"b":[true,null],"c":{},"d":[],"e":{"f":"x"}})");
}

TEST(JsonPrinterTest, IndentedUsesTwoSpacesPerLevel) {
    EXPECT_EQ(JsonPrinter::Print(Sample(), Formatting::Indented),
              "{\n"
              "  \"a\": 1,\n"
              "  \"b\": [\n"
              "    true,\n"
              "    null\n"
              "  ],\n"
              "  \"c\": {},\n"
              "  \"d\": [],\n"
              "  \"e\": {\n"
              "    \"f\": \"x\"\n"
              "  }\n"
              "}");
}

TEST(JsonPrinterTest, RealsAlwaysLookReal) {
    struct Case {
        double value;
        const char* text;
    };
    // A whole real gets ".0" unless it has an exponent, negative zero keeps its sign, and NaN and
    // the infinities become quoted strings because JSON has no number for them.
    const Case cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.5, "1.5"},
        {0.1, "0.1"},
        {123456789.0, "123456789.0"},
        {1e20, "1e+20"},
        {-2.5e-7, "-2.5e-07"},
        {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<double>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonPrinter::Print(Value(c.value)), c.text);
    }
    // The sum is 0.30000000000000004 rather than 0.3, so printing too few digits would bring back
    // a different double.
    EXPECT_EQ(JsonParser::Parse(JsonPrinter::Print(Value(0.1 + 0.2))).AsDouble(), 0.1 + 0.2);
}

TEST(JsonPrinterTest, EscapesWhatJsonRequires) {
    EXPECT_EQ(JsonPrinter::Print(Value("q\"b\\s/\n\t\r\b\f\x01 é")), R"("q\"b\\s/\n\t\r\b\f\u0001 é")");
    const std::string tricky = "line\nquote\"back\\slash\x1f";
    EXPECT_EQ(JsonParser::Parse(JsonPrinter::Print(Value(tricky))).AsString(), tricky);
}

}  // namespace
}  // namespace tobrins::platform::json
