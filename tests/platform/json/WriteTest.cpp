#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/json/Json.h"
#include "platform/json/JsonFixtures.h"

namespace tobrins::platform::json {
namespace {

using namespace testing;

std::string Digits(std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + (i * 7 + 3) % 10);
    }
    digits[0] = '9';
    return digits;
}

TEST(WriteTest, WritesFieldsBeforePropertiesUnderTheirKeys) {
    EXPECT_EQ(ToJson(Small{}), R"({"v":1,"Note":null,"Source":"Rock","Label":"a","Next":2})");
}

TEST(WriteTest, LeavesOutNullsWhenAsked) {
    struct Case {
        bool omitNulls;
        const char* text;
    };
    for (const Case& c : {Case{false, R"({"v":1,"Note":null,"Source":"Rock","Label":"a","Next":2})"},
                          Case{true, R"({"v":1,"Source":"Rock","Label":"a","Next":2})"}}) {
        JsonSettings settings;
        settings.omitNulls = c.omitNulls;
        EXPECT_EQ(ToJson(Small{}, settings), c.text);
    }
}

struct Envelope {
    Small inner;
    std::map<std::string, std::optional<std::int32_t>> values{{"set", 1}, {"unset", std::nullopt}};
    std::vector<std::optional<std::int32_t>> list{std::nullopt, 2};
};
void Describe(reflect::TypeBuilder<Envelope>& type) {
    type.Name("Envelope")
        .Field("p", &Envelope::inner)
        .Field("values", &Envelope::values)
        .Field("list", &Envelope::list);
}

TEST(WriteTest, LeavesOutNullsAtEveryDepthButKeepsListPositions) {
    JsonSettings settings;
    settings.omitNulls = true;
    EXPECT_EQ(ToJson(Envelope{}, settings),
              R"({"p":{"v":1,"Source":"Rock","Label":"a","Next":2},"values":{"set":1},"list":[null,2]})");
}

TEST(WriteTest, BigIntegersAreBareNumbers) {
    const std::string digits = Digits(210);
    Record record;
    record.coins = BigInteger::Parse("-" + digits);
    record.byAmount[BigInteger::Parse(digits)] = "huge";
    const std::string text = ToJson(record);
    EXPECT_NE(text.find("\"Coins\":-" + digits + ","), std::string::npos);
    EXPECT_NE(text.find("\"ByAmount\":{\"" + digits + "\":\"huge\"}"), std::string::npos);
}

TEST(WriteTest, ValueForms) {
    Record record;
    record.ratio = 0.1f;
    record.weight = 0.0;
    record.total = std::numeric_limits<std::uint64_t>::max();
    record.shaft = Shaft::Smithy;
    record.source = Source::Chest;
    record.pair = {7, "seven"};
    record.tags = {"b", "a"};
    record.grid = {{1, 2}, {3}};
    record.position = {4, 5};
    record.rewardsByLevel[3] = Reward{"gem", 2};
    record.bySource[Source::Rock] = 1;
    record.byTime[-5] = "past";
    record.extra = Parse(R"({"free":["form",1]})");

    const Value json = ToDom(record);
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"Ratio", "0.1"},  // the float's shortest text, not its double's
        {"Weight", "0.0"},
        {"Total", "18446744073709551615"},
        {"Shaft", "\"Smithy\""},  // the enumeration is marked for names
        {"Source", "2"},          // numbers otherwise
        {"NextShaft", "null"},
        {"Pair", R"({"Item1":7,"Item2":"seven"})"},
        {"Tags", R"(["a","b"])"},
        {"Grid", "[[1,2],[3]]"},
        {"Position", R"({"x":4,"y":5})"},
        {"RewardsByLevel", R"({"3":{"id":"gem","amount":2}})"},
        {"BySource", R"({"Rock":1})"},  // enumeration keys by name
        {"ByTime", R"({"-5":"past"})"},
        {"Extra", R"({"free":["form",1]})"},
        {"Doubled", "2"},  // a computed property is written too
    };
    for (const Case& c : cases) {
        const Value* member = json.Find(c.key);
        ASSERT_NE(member, nullptr) << c.key;
        EXPECT_EQ(Dump(*member), c.text) << c.key;
    }
    EXPECT_EQ(json.Find("Transient"), nullptr);  // marked Ignore
    EXPECT_EQ(json.Find("Level"), nullptr);      // written under its key
    EXPECT_NE(json.Find("lvl"), nullptr);
}

TEST(WriteTest, IndentedOnRequest) {
    JsonSettings settings;
    settings.formatting = Formatting::Indented;
    EXPECT_EQ(ToJson(Reward{"a", 1}, settings), "{\n  \"id\": \"a\",\n  \"amount\": 1\n}");
}

TEST(WriteTest, WritesBaseClassMembers) {
    Worker worker;
    worker.id = 9;
    worker.cells = {{1, 1}};
    worker.level = 3;
    EXPECT_EQ(
        ToJson(worker),
        R"({"id":9,"GridPosition":{"x":0,"y":0},"Cells":[{"x":1,"y":1}],"Level":3,"IsDeletedAfterMerge":false})");
}

TEST(WriteTest, APointerToAnUnlistedClassCannotBeWritten) {
    Level level;
    level.entities.push_back(std::make_unique<Worker>());
    level.entities.push_back(std::make_unique<Ghost>());
    try {
        ToJson(level);
        FAIL() << "wrote a Ghost";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Path(), "$.Entities[1]");
        EXPECT_NE(std::string(error.what()).find("Ghost"), std::string::npos) << error.what();
    }
}

struct Tinted {
    std::int32_t shade = 3;
    std::optional<std::int32_t> maybe;
};
void Describe(reflect::TypeBuilder<Tinted>& type) {
    const auto hex = MakeConverter<std::int32_t>(
        [](const std::int32_t& value) { return Value(fmt::format("#{:x}", value)); },
        [](const Value& json, std::int32_t& value) {
            value = std::stoi(json.AsString().substr(1), nullptr, 16);
        });
    type.Name("Tinted").Field("Shade", &Tinted::shade).With(hex).Field("Maybe", &Tinted::maybe).With(hex);
}

TEST(WriteTest, MemberConvertersReplaceTheValueForm) {
    Tinted tinted;
    tinted.shade = 255;
    EXPECT_EQ(ToJson(tinted), R"({"Shade":"#ff","Maybe":null})");
    tinted.maybe = 16;
    EXPECT_EQ(ToJson(tinted), R"({"Shade":"#ff","Maybe":"#10"})");
    EXPECT_EQ(FromJson<Tinted>(R"({"Shade":"#1f","Maybe":"#2"})")->shade, 31);
    EXPECT_EQ(FromJson<Tinted>(R"({"Shade":"#1f","Maybe":"#2"})")->maybe, 2);
}

}  // namespace
}  // namespace tobrins::platform::json
