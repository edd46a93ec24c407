#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "platform/json/Json.h"
#include "platform/json/JsonFixtures.h"

namespace tobrins::platform::json {
namespace {

using namespace testing;

// Makes a repeatable digit string by stepping 7 through the digits from 3: 3, 0, 7, 4, 1, 8 and so
// on, with the first then replaced by 9. The leading digit is therefore not zero, and the number
// reads back with the same text. The count must be at least 1, because the first character is
// overwritten unconditionally.
std::string WrittenDigits(std::size_t count) {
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
    // The two expected texts differ by the Note member alone, which shows that the setting removes
    // the key together with its null.
    for (const Case& c : {Case{false, R"({"v":1,"Note":null,"Source":"Rock","Label":"a","Next":2})"},
                          Case{true, R"({"v":1,"Source":"Rock","Label":"a","Next":2})"}}) {
        JsonSettings settings;
        settings.omitNulls = c.omitNulls;
        EXPECT_EQ(ToJson(Small{}, settings), c.text);
    }
}

// Puts a null in three different places: inside a nested object (the Note of Small), as a map
// value and as a list element. The defaults are the test data, so a plain Envelope{} is ready to
// write.
struct Envelope {
    Small inner;
    std::map<std::string, std::optional<std::int32_t>> values{{"set", 1}, {"unset", std::nullopt}};
    std::vector<std::optional<std::int32_t>> list{std::nullopt, 2};
};
// The order of the Field calls is the order of the keys in the text, and the given name is the
// key: inner is written as "p".
void Describe(reflect::TypeBuilder<Envelope>& type) {
    type.Name("Envelope")
        .Field("p", &Envelope::inner)
        .Field("values", &Envelope::values)
        .Field("list", &Envelope::list);
}

TEST(WriteTest, LeavesOutNullsAtEveryDepthButKeepsListPositions) {
    JsonSettings settings;
    settings.omitNulls = true;
    // Dropping the null from the list would move 2 from index 1 to index 0, so it stays, while the
    // null map entry and the null Note disappear.
    EXPECT_EQ(ToJson(Envelope{}, settings),
              R"({"p":{"v":1,"Source":"Rock","Label":"a","Next":2},"values":{"set":1},"list":[null,2]})");
}

TEST(WriteTest, BigIntegersAreBareNumbers) {
    // At 210 digits the value is far beyond any built-in integer or exact double, so a detour
    // through one of those would change the digits.
    const std::string digits = WrittenDigits(210);
    Record record;
    record.coins = BigInteger::Parse("-" + digits);
    record.byAmount[BigInteger::Parse(digits)] = "huge";
    const std::string text = ToJson(record);
    // The search text runs from the colon to the comma, so it matches only if no quotes surround
    // the number. As a map key the same digits must be quoted, since JSON object keys are strings.
    EXPECT_NE(text.find("\"Coins\":-" + digits + ","), std::string::npos);
    EXPECT_NE(text.find("\"ByAmount\":{\"" + digits + "\":\"huge\"}"), std::string::npos);
}

TEST(WriteTest, ValueForms) {
    Record record;
    // Widened to double, this would print as 0.10000000149011612. The expected 0.1 shows that the
    // text is chosen at float precision.
    record.ratio = 0.1f;
    record.weight = 0.0;
    record.total = std::numeric_limits<std::uint64_t>::max();
    record.shaft = Shaft::Smithy;
    record.source = Source::Chest;
    record.pair = {7, "seven"};
    // Inserted as b, a but expected as a, b: the set is written in sorted order.
    record.tags = {"b", "a"};
    record.grid = {{1, 2}, {3}};
    record.position = {4, 5};
    record.rewardsByLevel[3] = Reward{"gem", 2};
    record.bySource[Source::Rock] = 1;
    record.byTime[-5] = "past";
    record.extra = Parse(R"({"free":["form",1]})");

    // Going through a document lets the members be looked up and dumped one at a time, so a
    // failure names its key.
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
        // This has to be an ASSERT: it leaves the test before the next line would dereference a
        // null pointer.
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
    // Members that are not assigned here, such as GridPosition, are still written with their
    // defaults. Inherited and own members share one flat object, with no nesting for the base
    // class.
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
    // The Worker at index 0 is writable, so the path in the error must point at index 1.
    level.entities.push_back(std::make_unique<Ghost>());
    try {
        ToJson(level);
        // Reached only if ToJson returns normally. Without it the test would pass when nothing is
        // thrown, as the checks sit in the catch block.
        FAIL() << "wrote a Ghost";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Path(), "$.Entities[1]");
        EXPECT_NE(std::string(error.what()).find("Ghost"), std::string::npos) << error.what();
    }
}

// Has a plain integer and an optional one, so that a converter written for the plain type is tried
// on both.
struct Tinted {
    std::int32_t shade = 3;
    std::optional<std::int32_t> maybe;
};
void Describe(reflect::TypeBuilder<Tinted>& type) {
    // Writing gives a hash sign and lowercase hex, so 255 becomes "#ff". Reading skips the first
    // character without looking at it and parses the rest in base 16, so "#1f" becomes 31. An
    // empty string makes substr(1) throw std::out_of_range, and text with no leading hex digits
    // makes stoi throw std::invalid_argument.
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
    // The converter takes a number, and an empty optional has none to give, so the member is
    // written as a plain null.
    EXPECT_EQ(ToJson(tinted), R"({"Shade":"#ff","Maybe":null})");
    tinted.maybe = 16;
    EXPECT_EQ(ToJson(tinted), R"({"Shade":"#ff","Maybe":"#10"})");
    EXPECT_EQ(FromJson<Tinted>(R"({"Shade":"#1f","Maybe":"#2"})")->shade, 31);
    EXPECT_EQ(FromJson<Tinted>(R"({"Shade":"#1f","Maybe":"#2"})")->maybe, 2);
}

TEST(WriteTest, TextThatCannotBeWrittenLeavesTheOutputAsItWas) {
    Level level;
    level.entities.push_back(std::make_unique<Worker>());
    level.entities.push_back(std::make_unique<Ghost>());
    std::string out = "earlier text";
    // The failure comes at the second entity, after the list has been entered and a valid Worker
    // passed. The caller's string must still show no trace of that partial work.
    EXPECT_THROW(ObjectWriter(JsonSettings{}).Append(&level, reflect::ValueTypeOf<Level>(), out), JsonError);
    EXPECT_EQ(out, "earlier text");
}

// Every member shape filled in, with text that needs escaping, nulls in an object, a map and a
// list, and empty containers.
Record FilledRecord() {
    Record record;
    record.enabled = true;
    // Needs more than 32 bits, and the count below is above the signed 32-bit maximum, so
    // narrowing either one would show in the text.
    record.time = -1'700'000'000'000;
    record.count = 4'000'000'000U;
    record.total = std::numeric_limits<std::uint64_t>::max();
    record.ratio = 0.1f;
    record.weight = 2.5;
    record.name = "quote\" slash\\ tab\t ctl\x01 é";
    record.coins = BigInteger::Parse("-123456789012345678901234567890");
    record.shaft = Shaft::Smithy;
    record.source = Source::Chest;
    // Zero is a value and not a null: Slot is still written when nulls are left out. NextShaft is
    // not set here, so that key is the one that vanishes.
    record.slot = 0;
    // A list that is present but empty is written as [], not as null.
    record.indexes = std::vector<std::int32_t>{};
    record.grid = {{1, 2}, {}, {3}};
    record.tags = {"b", "a"};
    record.counters = {{"x", -1}, {"y", 2}};
    record.rewardsByLevel[3] = Reward{"gem", 2};
    record.bySource[Source::Rock] = 1;
    record.byTime[-5] = "past";
    // The larger key goes in first, yet the text has 7 first, because this map is written in key
    // order.
    record.byAmount[BigInteger::Parse("98765432109876543210")] = "big";
    record.byAmount[BigInteger(7)] = "small";
    // Unlike the sorted maps, this one keeps insertion order, so z is expected before a.
    record.ordered["z"] = 1;
    record.ordered["a"] = 2;
    record.pair = {7, "seven"};
    record.reward = Reward{"coin", 9};
    record.position = {4, 5};
    record.history = {Reward{"a", 1}, Reward{}};
    // Free-form JSON holds a null of its own. The setting that leaves out nulls applies to
    // described members, and "none" stays in the text even then.
    record.extra = Parse(R"({"free":["form",1,null,{}],"none":null})");
    return record;
}

// Sets the three options the tests vary and leaves any others at their defaults.
JsonSettings Settings(Formatting formatting, bool typeTags, bool omitNulls) {
    JsonSettings settings;
    settings.formatting = formatting;
    settings.typeTags = typeTags;
    settings.omitNulls = omitNulls;
    return settings;
}

TEST(WriteTest, RepresentativeDocumentsAreWrittenByteForByte) {
    struct Case {
        const char* name;
        JsonSettings settings;
        std::string text;
    };
    // The tagged case shows where "$type" goes. Reward and the record itself carry it as their
    // first key, and maps carry it ahead of their entries. An array has no room for a key, so a
    // list or set becomes an object with "$type" and "$values", nested lists included. Position
    // and the free-form Extra stay untagged. The indented case shows that empty arrays and objects
    // stay on one line as [] and {}.
    const Case
        cases[] =
            {
                {"compact", Settings(Formatting::Compact, false, false),
                 R"json({"Enabled":true,"lvl":1,"Time":-1700000000000,"Count":4000000000,"Total":18446744073709551615,"Ratio":0.1,"Weight":2.5,"Name":"quote\" slash\\ tab\t ctl\u0001 é","Coins":-123456789012345678901234567890,"Shaft":"Smithy","Source":2,"NextShaft":null,"Slot":0,"Indexes":[],"Grid":[[1,2],[],[3]],"Tags":["a","b"],"Counters":{"x":-1,"y":2},"RewardsByLevel":{"3":{"id":"gem","amount":2}},"BySource":{"Rock":1},"ByTime":{"-5":"past"},"ByAmount":{"7":"small","98765432109876543210":"big"},"Ordered":{"z":1,"a":2},"Pair":{"Item1":7,"Item2":"seven"},"Reward":{"id":"coin","amount":9},"Position":{"x":4,"y":5},"History":[{"id":"a","amount":1},{"id":"","amount":0}],"Extra":{"free":["form",1,null,{}],"none":null},"Doubled":2})json"},
                {"tagged, nulls left out", Settings(Formatting::Compact, true, true), R"json({"$type":"Record","Enabled":true,"lvl":1,"Time":-1700000000000,"Count":4000000000,"Total":18446744073709551615,"Ratio":0.1,"Weight":2.5,"Name":"quote\" slash\\ tab\t ctl\u0001 é","Coins":-123456789012345678901234567890,"Shaft":"Smithy","Source":2,"Slot":0,"Indexes":{"$type":"List<int>","$values":[]},"Grid":{"$type":"List<List<int>>","$values":[{"$type":"List<int>","$values":[1,2]},{"$type":"List<int>","$values":[]},{"$type":"List<int>","$values":[3]}]},"Tags":{"$type":"Set<string>","$values":["a","b"]},"Counters":{"$type":"Map<string,int>","x":-1,"y":2},"RewardsByLevel":{"$type":"Map<int,Reward>","3":{"$type":"Reward","id":"gem","amount":2}},"BySource":{"$type":"Map<Source,int>","Rock":1},"ByTime":{"$type":"Map<long,string>","-5":"past"},"ByAmount":{"$type":"Map<BigInteger,string>","7":"small","98765432109876543210":"big"},"Ordered":{"$type":"Map<string,int>","z":1,"a":2},"Pair":{"$type":"Pair<int,string>","Item1":7,"Item2":"seven"},"Reward":{"$type":"Reward","id":"coin","amount":9},"Position":{"x":4,"y":5},"History":{"$type":"List<Reward>","$values":[{"$type":"Reward","id":"a","amount":1},{"$type":"Reward","id":"","amount":0}]},"Extra":{"free":["form",1,null,{}],"none":null},"Doubled":2})json"},
                {"indented", Settings(Formatting::Indented, false, false), R"json({
  "Enabled": true,
  "lvl": 1,
  "Time": -1700000000000,
  "Count": 4000000000,
  "Total": 18446744073709551615,
  "Ratio": 0.1,
  "Weight": 2.5,
  "Name": "quote\" slash\\ tab\t ctl\u0001 é",
  "Coins": -123456789012345678901234567890,
  "Shaft": "Smithy",
  "Source": 2,
  "NextShaft": null,
  "Slot": 0,
  "Indexes": [],
  "Grid": [
    [
      1,
      2
    ],
    [],
    [
      3
    ]
  ],
  "Tags": [
    "a",
    "b"
  ],
  "Counters": {
    "x": -1,
    "y": 2
  },
  "RewardsByLevel": {
    "3": {
      "id": "gem",
      "amount": 2
    }
  },
  "BySource": {
    "Rock": 1
  },
  "ByTime": {
    "-5": "past"
  },
  "ByAmount": {
    "7": "small",
    "98765432109876543210": "big"
  },
  "Ordered": {
    "z": 1,
    "a": 2
  },
  "Pair": {
    "Item1": 7,
    "Item2": "seven"
  },
  "Reward": {
    "id": "coin",
    "amount": 9
  },
  "Position": {
    "x": 4,
    "y": 5
  },
  "History": [
    {
      "id": "a",
      "amount": 1
    },
    {
      "id": "",
      "amount": 0
    }
  ],
  "Extra": {
    "free": [
      "form",
      1,
      null,
      {}
    ],
    "none": null
  },
  "Doubled": 2
})json"},
            };
    const Record record = FilledRecord();
    for (const Case& c : cases) {
        EXPECT_EQ(ToJson(record, c.settings), c.text) << c.name;
    }
}

// With nulls left out, the map loses its one entry and has to look like a map that was empty from
// the start. The list is cleared because its default holds a null and a 2.
Envelope EnvelopeWithNullsOnly() {
    Envelope envelope;
    envelope.values = {{"unset", std::nullopt}};
    envelope.list.clear();
    return envelope;
}

// The text is the document that ToDom builds, printed: both ways of writing agree under every
// combination of settings, down to empty containers and members left out.
TEST(WriteTest, TextIsTheDocumentPrinted) {
    const Record filled = FilledRecord();
    const Record plain;
    const Envelope envelope;
    const Envelope nullsOnly = EnvelopeWithNullsOnly();
    Level level;
    // The level gets a plain entity, a barrel that owns another entity, and a null pointer, so
    // that nested ownership and a missing element are both written through base pointers.
    level.entities.push_back(std::make_unique<Rock>());
    auto barrel = std::make_unique<Barrel>();
    barrel->entity = std::make_unique<Worker>();
    level.entities.push_back(std::move(barrel));
    level.entities.push_back(nullptr);
    // Two formattings, two tag settings and two null settings make eight combinations, each tried
    // on six documents.
    for (const Formatting formatting : {Formatting::Compact, Formatting::Indented}) {
        for (const bool typeTags : {false, true}) {
            for (const bool omitNulls : {false, true}) {
                const JsonSettings settings = Settings(formatting, typeTags, omitNulls);
                const std::string name = fmt::format("formatting {} tags {} omitNulls {}",
                                                     static_cast<int>(formatting), typeTags, omitNulls);
                EXPECT_EQ(ToJson(filled, settings), Dump(ToDom(filled, settings), formatting)) << name;
                EXPECT_EQ(ToJson(plain, settings), Dump(ToDom(plain, settings), formatting)) << name;
                EXPECT_EQ(ToJson(envelope, settings), Dump(ToDom(envelope, settings), formatting)) << name;
                EXPECT_EQ(ToJson(nullsOnly, settings), Dump(ToDom(nullsOnly, settings), formatting)) << name;
                EXPECT_EQ(ToJson(level, settings), Dump(ToDom(level, settings), formatting)) << name;
                EXPECT_EQ(ToJson(Tinted{}, settings), Dump(ToDom(Tinted{}, settings), formatting)) << name;
            }
        }
    }
}

}  // namespace
}  // namespace tobrins::platform::json
