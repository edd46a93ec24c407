/*
 * Exercises the in-memory JSON value: growing a document by indexing and pushing, editing members
 * in place, and reading it back as a given type. Edits are compared as printed text, so the order
 * of members is checked along with their values. Reading a value as the wrong kind has to throw
 * JsonError instead of converting.
 */
#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/json/JsonError.h"
#include "platform/json/JsonPrinter.h"

namespace tobrins::platform::json {
namespace {

TEST(ValueTest, BuildsDocumentsFromNothing) {
    Value document;
    document["user"]["name"] = "ada";
    document["user"]["tokens"].Push(1);
    document["user"]["tokens"].Push(2);
    document["at"] = "secret";
    EXPECT_EQ(JsonPrinter::Print(document), R"({"user":{"name":"ada","tokens":[1,2]},"at":"secret"})");
}

TEST(ValueTest, EditsInPlace) {
    Value document = Value::MakeObject();
    // Append does not look for an existing key, so "a" ends up in the object twice, with 1 and 3.
    document.Append("a", 1);
    document.Append("b", 2);
    document.Append("a", 3);
    document.Set("b", "two");  // keeps its place
    EXPECT_EQ(JsonPrinter::Print(document), R"({"a":1,"b":"two","a":3})");
    EXPECT_TRUE(document.Erase("a"));  // every member of the key
    EXPECT_FALSE(document.Erase("a"));
    EXPECT_EQ(JsonPrinter::Print(document), R"({"b":"two"})");
    EXPECT_FALSE(document.Contains("a"));
    EXPECT_EQ(document.Find("missing"), nullptr);
}

TEST(ValueTest, TypedAccessRefusesOtherKinds) {
    const Value text("5");
    EXPECT_THROW(text.AsInt64(), JsonError);
    EXPECT_THROW(text.Items(), JsonError);
    EXPECT_THROW(Value(1.5).AsInt64(), JsonError);
    EXPECT_THROW(Value(true).AsString(), JsonError);
    EXPECT_THROW(Value::MakeArray()[0], JsonError);
    EXPECT_EQ(Value(7).AsDouble(), 7.0);
    // A string has no elements, so its size is 0 and not its length of 1.
    EXPECT_EQ(text.Size(), 0u);
}

TEST(ValueTest, IntegersHaveOneFormWhateverTheirSource) {
    EXPECT_EQ(Value(5), Value(std::uint64_t{5}));
    EXPECT_EQ(Value(5), Value(numeric::BigInteger(5)));
    EXPECT_EQ(Value(5), Value::IntegerFromText("0005"));
    const std::string big = "123456789012345678901234567890";
    // The sign survives while the zeros behind it are dropped.
    EXPECT_EQ(Value::IntegerFromText("-000" + big), Value(numeric::BigInteger::Parse("-" + big)));
    EXPECT_EQ(Value::IntegerFromText(big).GetKind(), Value::Kind::BigInt);
    EXPECT_EQ(Value::IntegerFromText(big).AsBigInteger().ToString(), big);
    // One more than twice the signed 64-bit maximum, hence the BigInt kind.
    EXPECT_EQ(Value(std::uint64_t{18446744073709551615u}).GetKind(), Value::Kind::BigInt);
    // Equality looks at the kind too: an integer never equals a double here.
    EXPECT_NE(Value(5), Value(5.0));
    for (const char* bad : {"", "-", "1.0", "1e3", "12a", " 1"}) {
        EXPECT_THROW(Value::IntegerFromText(bad), JsonError) << bad;
    }
}

}  // namespace
}  // namespace tobrins::platform::json
