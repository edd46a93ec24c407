/*
 * Pins down what the JSON parser accepts, refuses and reports. Numbers are checked by kind and by
 * their exact digits, and parsed again through the printer to show nothing is lost. Broken texts
 * must raise a JsonError that carries the path of the failing value. The rest covers blank text,
 * the byte order mark, the nesting limit and repeated keys.
 */
#include "platform/json/JsonParser.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/json/JsonError.h"
#include "platform/json/JsonPrinter.h"

namespace tobrins::platform::json {
namespace {

std::string ParsedDigits(std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) {
        // Cycles through 1 to 9, so 11 digits give 12345678912. Zero never occurs, which rules out
        // the leading zero JSON forbids.
        digits += static_cast<char>('1' + i % 9);
    }
    return digits;
}

TEST(JsonParserTest, IntegersKeepEveryDigit) {
    struct Case {
        std::string text;
        Value::Kind kind;
    };
    // The kind changes exactly at the signed 64-bit limits, and the negative side reaches one
    // further. 18446744073709551615 would fit an unsigned 64-bit integer but is a BigInt as well.
    const Case cases[] = {
        {ParsedDigits(200), Value::Kind::BigInt},
        {"-" + ParsedDigits(250), Value::Kind::BigInt},
        {"9223372036854775807", Value::Kind::Int},
        {"-9223372036854775808", Value::Kind::Int},
        {"9223372036854775808", Value::Kind::BigInt},
        {"-9223372036854775809", Value::Kind::BigInt},
        {"18446744073709551615", Value::Kind::BigInt},
        {"18446744073709551616", Value::Kind::BigInt},
        {"0", Value::Kind::Int},
    };
    for (const Case& c : cases) {
        const Value value = JsonParser::Parse("{\"n\":[" + c.text + "]}");
        const Value& number = value.Find("n")->Items()[0];
        EXPECT_EQ(number.GetKind(), c.kind) << c.text;
        EXPECT_EQ(number.NumberText(), c.text);
        // Works as a plain string comparison because the input has no whitespace, as the printer's
        // output has none.
        EXPECT_EQ(JsonPrinter::Print(value), "{\"n\":[" + c.text + "]}");
    }
}

TEST(JsonParserTest, MalformedTextNamesWhereItFailed) {
    struct Case {
        const char* text;
        const char* path;
        const char* location;
    };
    // An index moves on at the comma, so [1, 2,] fails at $[2]. A key counts once it is read, so a
    // missing colon is $.a, while a text cut after a finished member is back at $. In the last
    // case the space after \xff ends the hex escape; a letter from a to f there would be taken
    // into it.
    const Case cases[] = {
        {R"({"a": {"b": [1, 2, x]}})", "$.a.b[2]", "line 1, column 20"},
        {"{\n  \"a\": 1,\n  \"b\": tru\n}", "$.b", "line 3"},
        {R"({"a" 1})", "$.a", "line 1"},
        {R"([1, 2,])", "$[2]", "line 1"},
        {R"({"a": 1)", "$", "line 1"},
        {R"({"s": "unterminated)", "$.s", "line 1"},
        {"{\"s\": \"bad \xff byte\"}", "$.s", "line 1"},
    };
    for (const Case& c : cases) {
        try {
            JsonParser::Parse(c.text);
            ADD_FAILURE() << "parsed: " << c.text;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Path(), c.path) << c.text;
            EXPECT_NE(std::string(error.what()).find(c.location), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("malformed JSON"), std::string::npos) << error.what();
        }
    }
}

TEST(JsonParserTest, RefusesNumbersBeyondRange) {
    // The first two exceed the largest double, about 1.8e308. Integers have a length limit too:
    // 6000 digits are refused, while the 4000 below are kept in full.
    for (const std::string& number : {std::string("1e400"), std::string("-1.5E+309"), ParsedDigits(6000)}) {
        try {
            JsonParser::Parse("{\"k\": " + number + "}");
            ADD_FAILURE() << "parsed " << number.substr(0, 20);
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Path(), "$.k");
        }
    }
    // Negative zero compares equal to 0.0, so either sign of zero passes.
    EXPECT_EQ(JsonParser::Parse("-2.5e-999").AsDouble(), 0.0);  // underflow is zero
    EXPECT_EQ(JsonParser::Parse(ParsedDigits(4000)).NumberText(), ParsedDigits(4000));
}

TEST(JsonParserTest, BlankTextIsNoDocument) {
    EXPECT_FALSE(JsonParser::ParseDocument("").has_value());
    EXPECT_FALSE(JsonParser::ParseDocument(" \r\n\t").has_value());
    EXPECT_FALSE(JsonParser::ParseDocument("\xEF\xBB\xBF").has_value());
    EXPECT_THROW(JsonParser::Parse(""), JsonError);
    // A literal null is a document whose value is null, unlike blank text, for which ParseDocument
    // returns no value and Parse throws.
    EXPECT_TRUE(JsonParser::ParseDocument("null")->IsNull());
}

TEST(JsonParserTest, SkipsAByteOrderMark) {
    EXPECT_EQ(JsonParser::Parse("\xEF\xBB\xBF{\"a\":1}"), JsonParser::Parse("{\"a\":1}"));
}

TEST(JsonParserTest, RefusesNestingBeyondTheLimit) {
    const int depth = JsonParser::MaxDepth;
    // The limit is inclusive: MaxDepth nested arrays parse, one more throws.
    EXPECT_NO_THROW(JsonParser::Parse(std::string(depth, '[') + std::string(depth, ']')));
    EXPECT_THROW(JsonParser::Parse(std::string(depth + 1, '[') + std::string(depth + 1, ']')), JsonError);
}

TEST(JsonParserTest, KeepsMemberOrderAndRepeatedKeys) {
    const Value value = JsonParser::Parse(R"({"z":1,"a":2,"z":3})");
    // Repeated keys stay as separate members and count towards the size, though Find returns one
    // of them.
    ASSERT_EQ(value.Size(), 3u);
    EXPECT_EQ(value.Members()[0].first, "z");
    EXPECT_EQ(value.Members()[1].first, "a");
    EXPECT_EQ(value.Find("z")->AsInt64(), 3);  // the last one wins
}

}  // namespace
}  // namespace tobrins::platform::json
