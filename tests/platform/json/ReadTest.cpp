/*
 * Reads JSON text into registered C++ types and checks what arrives, mostly with the fixture type
 * Record, while small local types cover key matching, read-only members and throwing converters.
 * FromJson builds a new object and gives an empty optional for a blank or null document;
 * PopulateObject works on an object that already holds values, so the tests of keeping and merging
 * use it. Results are often compared after writing them back with ToJson. A ScopedLogCapture has
 * to exist before the read whose warnings it counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonFixtures.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::json {
namespace {

using namespace testing;
using log::LogLevel;
using log::ScopedLogCapture;

// Digit i is (i * 3 + 1) % 10, which repeats 1470369258. The first digit is 1, so for any count
// above zero the number has no leading zero and its text can be compared directly after a round
// trip.
std::string ReadDigits(std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) {
        digits += static_cast<char>('0' + (i * 3 + 1) % 10);
    }
    return digits;
}

// Turns an empty result into an exception, so callers can use the record without checking. The
// explicit move is needed because returning *record would copy it.
Record Read(const std::string& text) {
    std::optional<Record> record = FromJson<Record>(text);
    if (!record) {
        throw std::runtime_error("no record in " + text);
    }
    return std::move(*record);
}

// Fills the record with values that are easy to lose on the way: integer limits, fractions with no
// exact binary form, text that needs escapes, numbers of over 200 digits and negative map keys.
Record FullRecord() {
    Record record;
    record.enabled = true;
    record.level = -7;
    record.time = std::numeric_limits<std::int64_t>::min();
    record.count = std::numeric_limits<std::uint32_t>::max();
    record.total = std::numeric_limits<std::uint64_t>::max();
    record.ratio = 0.3f;
    record.weight = 1.0 / 3.0;
    record.name = "\"quoted\"\n";
    record.coins = BigInteger::Parse("-" + ReadDigits(220));
    record.shaft = Shaft::Smithy;
    record.source = Source::Chest;
    record.nextShaft = Shaft::Second;
    // Zero is a value here; a reader that mixed it up with an empty optional would change the
    // written text.
    record.slot = 0;
    record.indexes = std::vector<std::int32_t>{};
    record.grid = {{1, 2, 3}, {}, {4}};
    record.tags = {"x", "y"};
    record.counters = {{"a", 1}};
    record.rewardsByLevel = {{-1, {"r", 2}}};
    record.bySource = {{Source::Rock, 3}};
    record.byTime = {{1700000000000, "t"}};
    record.byAmount = {{BigInteger::Parse(ReadDigits(201)), "big"}};
    record.ordered.insert_or_assign("z", 1);
    record.ordered.insert_or_assign("a", 2);
    record.pair = {1, "one"};
    record.reward = {"gem", 5};
    record.position = {-3, 8};
    record.history = {{"a", 1}, {"b", 2}};
    record.extra = Parse(R"({"k":[1,"x",null]})");
    return record;
}

TEST(ReadTest, EveryMemberShapeRoundTrips) {
    const Record original = FullRecord();
    const std::string text = ToJson(original);
    const Record back = Read(text);
    // Equal text alone would miss a loss that happens while writing, since a shortened number
    // reads back and prints the same again. The members below are therefore compared with the
    // original values too.
    EXPECT_EQ(ToJson(back), text);
    EXPECT_EQ(back.coins, original.coins);
    EXPECT_EQ(back.byAmount, original.byAmount);
    EXPECT_EQ(back.ratio, original.ratio);
    EXPECT_EQ(back.weight, original.weight);
    EXPECT_EQ(back.time, original.time);
    EXPECT_EQ(back.total, original.total);
    EXPECT_EQ(back.history, original.history);
    EXPECT_EQ(back.nextShaft, original.nextShaft);
    EXPECT_EQ(back.extra, original.extra);
}

TEST(ReadTest, BigIntegersAreExactAtAnyLength) {
    // The last two texts lie one step outside the 64-bit ranges: -9223372036854775809 is one below
    // the smallest signed value and 18446744073709551616 one above the largest unsigned one.
    // Passing through a 64-bit integer or a double would change them.
    for (const std::string& text :
         {ReadDigits(200), "-" + ReadDigits(200), "-" + ReadDigits(333), std::string("0"),
          std::string("-9223372036854775809"), std::string("18446744073709551616")}) {
        // The same digits go in as a bare number and as a quoted map key, since JSON keys can only
        // be strings; both ways must keep every digit.
        const Record record = Read(R"({"Coins":)" + text + R"(,"ByAmount":{")" + text + R"(":"k"}})");
        EXPECT_EQ(record.coins.ToString(), text);
        ASSERT_EQ(record.byAmount.size(), 1u);
        EXPECT_EQ(record.byAmount.begin()->first.ToString(), text);
    }
    // Tolerated: as text, or as a whole real.
    EXPECT_EQ(Read(R"({"Coins":"-)" + ReadDigits(205) + R"("})").coins.ToString(), "-" + ReadDigits(205));
    EXPECT_EQ(Read(R"({"Coins":1e3})").coins, 1000);
}

TEST(ReadTest, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefaults) {
    ScopedLogCapture capture;
    // The member level goes by "lvl" in documents. The unknown values include nested lists and
    // objects, which have to be skipped whole, and in a plain read they cause no warning.
    const Record record = Read(R"({"lvl":7,"Unknown":{"deep":[1,{"x":2}]},"also":null})");
    EXPECT_EQ(record.level, 7);
    EXPECT_EQ(record.name, "default");
    EXPECT_EQ(record.transient, 5);
    EXPECT_TRUE(record.history.empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

struct TwoCases {
    std::int32_t lower = 0;
    std::int32_t upper = 0;
};
void Describe(reflect::TypeBuilder<TwoCases>& type) {
    // The two document keys differ only in letter case, so nothing but an exact match can tell
    // them apart.
    type.Name("TwoCases").Field("Lower", &TwoCases::lower, "v").Field("Upper", &TwoCases::upper, "V");
}

TEST(ReadTest, KeysMatchIgnoringCaseOnlyWhenNoneMatchesExactly) {
    const Record record = Read(R"({"LVL":3,"nAmE":"x"})");
    EXPECT_EQ(record.level, 3);
    EXPECT_EQ(record.name, "x");
    // "V" comes first in the text on purpose. A reader that ignored case straight away could put 2
    // into lower; an exact match gives upper = 2 and lower = 1.
    const std::optional<TwoCases> both = FromJson<TwoCases>(R"({"V":2,"v":1})");
    EXPECT_EQ(both->lower, 1);
    EXPECT_EQ(both->upper, 2);
}

TEST(ReadTest, NullLeavesMembersButEmptiesOptionals) {
    Record record;
    record.slot = 3;
    record.name = "kept";
    // null empties the optional slot, but a plain member keeps what it held: name stays "kept" and
    // level stays at its default of 1.
    PopulateObject(R"({"Name":null,"Slot":null,"lvl":null,"Reward":null,"History":null})", record);
    EXPECT_EQ(record.name, "kept");
    EXPECT_FALSE(record.slot.has_value());
    EXPECT_EQ(record.level, 1);
}

TEST(ReadTest, EnumerationsAreReadTolerantly) {
    struct Case {
        const char* json;
        Shaft expected;
        std::size_t warnings;
    };
    // Smithy can be given by its number 12, by either of its names in any letter case, or by the
    // number as text. Second is the starting value, so a row expecting Second means the member was
    // left alone. An empty string and null do that silently, while an unknown name or a boolean
    // also warns.
    const Case cases[] = {
        {"12", Shaft::Smithy, 0},          {R"("Smithy")", Shaft::Smithy, 0},
        {R"("smithy")", Shaft::Smithy, 0}, {R"("FORGE")", Shaft::Smithy, 0},
        {R"("12")", Shaft::Smithy, 0},     {R"("Mithril")", Shaft::Second, 1},
        {R"("")", Shaft::Second, 0},       {"null", Shaft::Second, 0},
        {"true", Shaft::Second, 1},
    };
    for (const Case& c : cases) {
        // A new capture and record for each row keep warnings and values from carrying over into
        // the next one.
        ScopedLogCapture capture;
        Record record;
        record.shaft = Shaft::Second;
        PopulateObject(std::string(R"({"Shaft":)") + c.json + "}", record);
        EXPECT_EQ(record.shaft, c.expected) << c.json;
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warnings) << c.json;
    }
    ScopedLogCapture capture;
    Record record;
    PopulateObject(R"({"Shaft":"Mithril"})", record);
    EXPECT_TRUE(capture.Contains("$.Shaft")) << "the warning names the member";
    EXPECT_TRUE(capture.Contains("Mithril"));
}

TEST(ReadTest, AnEmptyNameIsNoValueForAnOptionalEnumeration) {
    Record record;
    record.nextShaft = Shaft::First;
    // An empty name clears the optional, whereas a plain enumeration member keeps its value on the
    // same input.
    PopulateObject(R"({"NextShaft":""})", record);
    EXPECT_FALSE(record.nextShaft.has_value());
    PopulateObject(R"({"NextShaft":"second"})", record);
    EXPECT_EQ(record.nextShaft, Shaft::Second);
}

TEST(ReadTest, ScalarsAreReadLenientlyAndBadValuesKeepTheDefault) {
    struct Case {
        const char* json;
        const char* expected;  // the member as written afterwards
        std::size_t warnings;
    };
    // Rows with no warning show accepted conversions, such as "42" or 42.0 to 42 and 1 to true.
    // The others show the default surviving: 42.5 has a fraction, 3000000000 is above the int32
    // limit of 2147483647, 9223372036854775808 is one past int64, and 1e300 is beyond the range of
    // float.
    const Case cases[] = {
        {R"({"lvl":"42"})", R"("lvl":42)", 0},
        {R"({"lvl":42.0})", R"("lvl":42)", 0},
        {R"({"lvl":42.5})", R"("lvl":1)", 1},
        {R"({"lvl":"abc"})", R"("lvl":1)", 1},
        {R"({"lvl":3000000000})", R"("lvl":1)", 1},
        {R"({"lvl":[1]})", R"("lvl":1)", 1},
        {R"({"Count":-1})", R"("Count":0)", 1},
        {R"({"Time":9223372036854775808})", R"("Time":0)", 1},
        {R"({"Total":18446744073709551615})", R"("Total":18446744073709551615)", 0},
        {R"({"Enabled":1})", R"("Enabled":true)", 0},
        {R"({"Enabled":"TRUE"})", R"("Enabled":true)", 0},
        {R"({"Enabled":2})", R"("Enabled":false)", 1},
        {R"({"Ratio":"1.5"})", R"("Ratio":1.5)", 0},
        {R"({"Ratio":1e300})", R"("Ratio":0.0)", 1},
        {R"({"Weight":"Infinity"})", R"("Weight":"Infinity")", 0},
        {R"({"Name":12})", R"("Name":"12")", 0},
        {R"({"Name":{}})", R"("Name":"default")", 1},
        {R"({"Coins":"lots"})", R"("Coins":0)", 1},
        {R"({"Reward":[]})", R"("Reward":{"id":"","amount":0})", 1},
    };
    for (const Case& c : cases) {
        ScopedLogCapture capture;
        // Writing the record back lets one table cover members of different types, because every
        // expectation is just a piece of text.
        const std::string text = ToJson(Read(c.json));
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.json << " gave " << text;
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warnings) << c.json;
    }
}

TEST(ReadTest, WarningsNameThePathOfTheBadValue) {
    ScopedLogCapture capture;
    const Record record = Read(R"({"History":[{"id":"a"},{"amount":"lots"}]})");
    // The bad amount costs only that member: the element holding it still joins the list, and its
    // index counts from zero, so the second one is [1].
    ASSERT_EQ(record.history.size(), 2u);
    EXPECT_TRUE(capture.Contains("$.History[1].amount", LogLevel::Warning));
}

TEST(ReadTest, MapKeysOfEveryKind) {
    ScopedLogCapture capture;
    // Keys are converted from text to the map's key type: "3" becomes an int, and both "Rock" and
    // "2" become a Source, the latter being Chest. An entry whose key cannot be converted is
    // dropped with its value, and the rest of the map is still read.
    const Record record = Read(R"({
        "RewardsByLevel": {"3": {"id": "a", "amount": 1}, "x": {"id": "bad"}},
        "BySource": {"Rock": 4, "2": 5, "Nope": 6},
        "ByTime": {"-5": "m"},
        "ByAmount": {"-)" + ReadDigits(201) +
                               R"(": "big"}})");
    ASSERT_EQ(record.rewardsByLevel.size(), 1u);
    EXPECT_EQ(record.rewardsByLevel.at(3), (Reward{"a", 1}));
    EXPECT_EQ(record.bySource, (std::map<Source, std::int32_t>{{Source::Rock, 4}, {Source::Chest, 5}}));
    EXPECT_EQ(record.byTime.at(-5), "m");
    EXPECT_EQ(record.byAmount.at(BigInteger::Parse("-" + ReadDigits(201))), "big");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);  // "x" and "Nope" are no keys of theirs
}

TEST(ReadTest, AnOrderedMapKeepsTheFileOrder) {
    // Both members get their keys unsorted, so the two containers can be told apart by what is
    // written back.
    const std::string text = R"({"Ordered":{"zeta":1,"alpha":2,"mid":3},"Counters":{"zeta":1,"alpha":2}})";
    const Record record = Read(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.ordered) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    const std::string written = ToJson(record);
    EXPECT_NE(written.find(R"("Ordered":{"zeta":1,"alpha":2,"mid":3})"), std::string::npos);
    EXPECT_NE(written.find(R"("Counters":{"alpha":2,"zeta":1})"), std::string::npos);  // std::map sorts
}

TEST(ReadTest, PopulateKeepsWhatTheDocumentDoesNotMention) {
    Record record;
    record.name = "kept";
    record.history = {{"a", 1}};
    record.counters = {{"a", 1}, {"b", 2}};
    record.reward = {"r", 5};
    record.tags = {"t"};
    // Each container merges in its own way. The list gets new elements at its end, the map
    // replaces the value of "b" and adds "c", and the set takes "u" while "t" stays single. Inside
    // Reward only amount changes, so the id "r" survives.
    PopulateObject(R"({"lvl":9,"History":[{"id":"b"}],"Counters":{"b":20,"c":3},"Reward":{"amount":6},
                       "Tags":["t","u"]})",
                   record);
    EXPECT_EQ(record.name, "kept");
    EXPECT_EQ(record.level, 9);
    EXPECT_EQ(record.history, (std::vector<Reward>{{"a", 1}, {"b", 0}}));  // added after the existing ones
    EXPECT_EQ(record.counters, (std::map<std::string, std::int32_t>{{"a", 1}, {"b", 20}, {"c", 3}}));
    EXPECT_EQ(record.reward, (Reward{"r", 6}));  // filled in place
    EXPECT_EQ(record.tags, (std::set<std::string>{"t", "u"}));
}

// Starts with one item, so appending can be told from replacing. The counter shows whether a read
// goes through SetName, which a plain check of the name could not.
struct Guarded {
    std::vector<std::int32_t> items{1};
    std::int32_t fixed = 9;
    std::string name = "n";
    int setterCalls = 0;
    std::int32_t Next() const { return fixed + 1; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) {
        ++setterCalls;
        name = std::move(value);
    }
};
void Describe(reflect::TypeBuilder<Guarded>& type) {
    // ReadOnly applies to the field registered just before it, so its place in the chain matters.
    // Next is registered with a getter alone and Name with a getter and a setter.
    type.Name("Guarded")
        .Field("Items", &Guarded::items)
        .ReadOnly()
        .Field("Fixed", &Guarded::fixed)
        .ReadOnly()
        .Property("Next", &Guarded::Next)
        .Property("Name", &Guarded::Name, &Guarded::SetName);
}

TEST(ReadTest, ReadOnlyMembersAreOnlyFilledInPlace) {
    Guarded guarded;
    PopulateObject(R"({"Items":[2],"Fixed":1,"Next":100,"Name":"m"})", guarded);
    // A read-only list still takes new elements, giving 1 and 2, because the list object itself is
    // not replaced. A read-only number can only be replaced, so the 1 for Fixed is ignored, as is
    // the 100 for Next, which goes on returning 9 + 1.
    EXPECT_EQ(guarded.items, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(guarded.fixed, 9);
    EXPECT_EQ(guarded.name, "m");
    EXPECT_EQ(guarded.setterCalls, 1);
    EXPECT_EQ(ToJson(guarded), R"({"Items":[1,2],"Fixed":9,"Next":10,"Name":"m"})");
}

TEST(ReadTest, ReadsBaseClassMembers) {
    const std::optional<Worker> worker =
        FromJson<Worker>(R"({"id":4,"GridPosition":{"x":1,"y":2},"Cells":[{"x":1,"y":2}],"Level":3})");
    ASSERT_TRUE(worker.has_value());
    EXPECT_EQ(worker->id, 4);
    EXPECT_EQ(worker->gridPosition, (Int2{1, 2}));
    EXPECT_EQ(worker->cells, (std::vector<Int2>{{1, 2}}));
    EXPECT_EQ(worker->level, 3);
}

TEST(ReadTest, AMalformedDocumentNamesWhereItFailed) {
    try {
        FromJson<Record>("{\"lvl\": 1,\n \"History\": [{\"id\": \"a\"}, {\"id\": }]}");
        // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
        FAIL() << "read a broken document";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Path(), "$.History[1].id");
        EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("$.History[1].id"), std::string::npos) << error.what();
    }
}

TEST(ReadTest, BlankAndNullDocumentsGiveNoObject) {
    // The last text puts a UTF-8 byte order mark before null; it has to be skipped for the
    // document to count as null.
    for (const char* text : {"", "   \n", "null", "\xEF\xBB\xBFnull"}) {
        EXPECT_FALSE(FromJson<Record>(text).has_value()) << text;
    }
    Record record;
    record.level = 4;
    // With nothing to read, an existing object stays as it is and is not reset to its defaults, so
    // level remains 4.
    PopulateObject("", record);
    PopulateObject("null", record);
    EXPECT_EQ(record.level, 4);
}

TEST(ReadTest, DocumentsMayBeListsOrMaps) {
    EXPECT_EQ(FromJson<std::vector<Reward>>(R"([{"id":"a","amount":1},{"id":"b"}])"),
              (std::vector<Reward>{{"a", 1}, {"b", 0}}));
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the template arguments.
    EXPECT_EQ((FromJson<std::map<std::string, std::int64_t>>(R"({"a":1,"b":2})")),
              (std::map<std::string, std::int64_t>{{"a", 1}, {"b", 2}}));
}

struct Fragile {
    std::int32_t value = 0;
};
void Describe(reflect::TypeBuilder<Fragile>& type) {
    type.Name("Fragile")
        .Field("Value", &Fragile::value)
        .With(MakeConverter<std::int32_t>([](const std::int32_t& value) { return Value(value); },
                                          [](const Value& json, std::int32_t& value) {
                                              // std::stoi throws std::invalid_argument when the
                                              // text has no leading number, which makes this
                                              // converter fail with an exception that is not a
                                              // JsonError.
                                              value = static_cast<std::int32_t>(std::stoi(json.AsString()));
                                          }));
}

TEST(ReadTest, AFailingConverterEndsTheReadWithThePath) {
    try {
        // The first element converts and the second does not. The converter's exception has to
        // come out as a JsonError carrying the path of the failing value, here $[1].Value.
        FromJson<std::vector<Fragile>>(R"([{"Value":"1"},{"Value":"x"}])");
        FAIL() << "the converter accepted x";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Path(), "$[1].Value");
    }
}

TEST(ReadTest, CloneIsADeepCopy) {
    // Builds a rock inside a barrel inside a list, all held through owning pointers, plus a shared
    // pointer to a worker, so that a copy has to follow pointers at two depths.
    Level level;
    auto barrel = std::make_unique<Barrel>();
    auto rock = std::make_unique<Rock>();
    rock->fillRatio = 0.25f;
    barrel->entity = std::move(rock);
    level.entities.push_back(std::move(barrel));
    level.featured = std::make_shared<Worker>();
    level.rows = {3};

    Level copy = Clone(level);
    EXPECT_EQ(ToJson(copy), ToJson(level));
    ASSERT_EQ(copy.entities.size(), 1u);
    // The casts show that the copied objects keep their real classes and are not reduced to what
    // the pointer type declares.
    auto* copiedBarrel = dynamic_cast<Barrel*>(copy.entities[0].get());
    ASSERT_NE(copiedBarrel, nullptr);
    auto* copiedRock = dynamic_cast<Rock*>(copiedBarrel->entity.get());
    ASSERT_NE(copiedRock, nullptr);
    // Changing the copied rock to 1.0 must leave the original at 0.25; a rock owned by both levels
    // would show the change in each.
    copiedRock->fillRatio = 1.0f;
    EXPECT_EQ(static_cast<Rock*>(static_cast<Barrel*>(level.entities[0].get())->entity.get())->fillRatio,
              0.25f);
    // Compares addresses: a shared pointer is cloned into an object of its own, not shared between
    // the two levels.
    EXPECT_NE(copy.featured, level.featured);
    EXPECT_NE(dynamic_cast<Worker*>(copy.featured.get()), nullptr);
}

}  // namespace
}  // namespace tobrins::platform::json
