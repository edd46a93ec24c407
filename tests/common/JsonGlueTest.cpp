#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ArrayToDictionaryConverter.h"
#include "common/ArrayToObjectConverter.h"
#include "common/CustomStringEnumConverter.h"
#include "common/DebugExtensions.h"
#include "common/JsonTextExtensions.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common::jsonglue_test {

namespace json = platform::json;
namespace reflect = platform::reflect;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// Golden is 4 rather than 1, and the enum test feeds that number as JSON. The gaps matter too: 9
// has no name here, which the write check relies on.
enum class Look : std::int32_t { Wooden = 0, Golden = 4 };

void Describe(reflect::EnumBuilder<Look>& type) {
    type.Name("Look").Value("Wooden", Look::Wooden).Value("Golden", Look::Golden);
}

struct Settings {
    std::int32_t volume = 5;
    bool muted = false;
};

void Describe(reflect::TypeBuilder<Settings>& type) {
    type.Name("Settings")
        .Field("Volume", &Settings::volume, "volume")
        .Field("Muted", &Settings::muted, "muted");
}

struct Profile {
    std::map<std::string, std::int32_t> eventsHistory;
    Settings settings;
    Look look = Look::Wooden;
    std::optional<Look> nextLook;
};

// A With belongs to the Field just before it, so the order of this chain matters. The optional
// member needs ForOptional, since it can also hold no value.
void Describe(reflect::TypeBuilder<Profile>& type) {
    type.Name("Profile")
        .Field("EventsHistory", &Profile::eventsHistory, "eventsHistory")
        .With(ArrayToDictionaryConverter<std::string, std::int32_t>::Create())
        .Field("Settings", &Profile::settings, "settings")
        .With(ArrayToObjectConverter<Settings>::Create())
        .Field("Look", &Profile::look, "look")
        .With(CustomStringEnumConverter::For<Look>())
        .Field("NextLook", &Profile::nextLook, "nextLook")
        .With(CustomStringEnumConverter::ForOptional<Look>());
}

// Stands for any value the writer cannot turn into JSON.
struct Unwritable {
    std::int32_t x = 0;
};

// The converter sits on the type instead of a field, so it applies even when an Unwritable is the
// root value passed to LogJson. Writing throws JsonError; reading leaves the object as it is.
void Describe(reflect::TypeBuilder<Unwritable>& type) {
    type.Name("Unwritable")
        .Field("X", &Unwritable::x)
        .TypeAttribute(json::MakeConverter<Unwritable>(
            [](const Unwritable&) -> json::Value { throw json::JsonError("cannot be written"); },
            [](const json::Value&, Unwritable&) {}));
}

TEST(JsonGlueTest, ReadableJsonInBothFormattings) {
    const Settings settings{7, true};
    EXPECT_EQ(JsonTextExtensions::ToReadableJson(settings, json::Formatting::Compact),
              R"({"volume":7,"muted":true})");
    EXPECT_EQ(JsonTextExtensions::ToReadableJson(settings, json::Formatting::Indented),
              "{\n  \"volume\": 7,\n  \"muted\": true\n}");
}

TEST(JsonGlueTest, LogJsonAppendsTheDataOrLogsTheMessageAlone) {
    ScopedLogCapture log;
    DebugExtensions::LogJson("Weights:", std::map<std::string, std::int32_t>{{"a", 1}});
    // The JsonError thrown by the converter must not escape LogJson. The message is still logged,
    // without the line break that would precede the data.
    DebugExtensions::LogJson("Broken:", Unwritable{});
    // With no message the text still starts with the line break that separates message and data,
    // hence "\n[]".
    DebugExtensions::LogJson(std::vector<std::int32_t>{});
    DebugExtensions::LogJson(platform::log::FeatureLog("Config"), "Entry", Settings{});

    // An ASSERT, because the indexing below would run past the end if fewer messages were
    // captured.
    ASSERT_EQ(log.Messages().size(), 4u);
    EXPECT_EQ(log.Messages()[0].level, LogLevel::Log);
    EXPECT_EQ(log.Messages()[0].text, "Weights:\n{\n  \"a\": 1\n}");
    EXPECT_EQ(log.Messages()[1].text, "Broken:");
    EXPECT_EQ(log.Messages()[2].text, "\n[]");
    EXPECT_EQ(log.Messages()[3].text, "Config> Entry\n{\n  \"volume\": 5,\n  \"muted\": false\n}");
}

TEST(JsonGlueTest, LenientMapAndObjectMembersTakeAnythingButAnObjectAsEmpty) {
    struct Case {
        std::string document;
        std::map<std::string, std::int32_t> history;
        std::int32_t volume;
    };
    // A volume of 5 is the default of Settings, not the 1 set before reading, so it shows that the
    // member was reset. The last case is the one that supplies real objects.
    const std::vector<Case> cases = {
        {R"({"eventsHistory":[],"settings":[]})", {}, 5},
        {R"({"eventsHistory":{},"settings":{}})", {}, 5},
        {R"({"eventsHistory":null,"settings":null})", {}, 5},
        {R"({"eventsHistory":3,"settings":"x"})", {}, 5},
        {R"({"eventsHistory":{"Event98":2,"Event99":1},"settings":{"volume":9}})",
         {{"Event98", 2}, {"Event99", 1}},
         9},
    };
    for (const Case& c : cases) {
        Profile profile;
        // Whatever was there before is replaced, as by a freshly read value.
        profile.eventsHistory = {{"stale", 1}};
        // Both members differ from their defaults. The last document gives a volume but no muted,
        // and muted still returns to false, so the object is replaced and not merged into.
        profile.settings = Settings{1, true};
        json::PopulateObject(c.document, profile);
        EXPECT_EQ(profile.eventsHistory, c.history) << c.document;
        EXPECT_EQ(profile.settings.volume, c.volume) << c.document;
        EXPECT_FALSE(profile.settings.muted) << c.document;
    }

    Profile profile;
    profile.eventsHistory = {{"Event1", 3}};
    // Members come out in the order Describe lists them, and an empty optional is written as null
    // instead of being left out.
    EXPECT_EQ(
        json::ToJson(profile),
        R"({"eventsHistory":{"Event1":3},"settings":{"volume":5,"muted":false},"look":"Wooden","nextLook":null})");
}

TEST(JsonGlueTest, StringEnumsTreatMissingAndEmptyAsNoValue) {
    struct Case {
        std::string value;
        Look look;
        std::optional<Look> nextLook;
        bool warned;
    };
    // Both members start as Golden. For empty text and null the plain enum keeps its value while
    // the optional is cleared, without a warning. An unknown name such as "Diamond" leaves both as
    // they were and warns.
    const std::vector<Case> cases = {
        {R"("Golden")", Look::Golden, Look::Golden, false},
        {R"("golden")", Look::Golden, Look::Golden, false},
        {"4", Look::Golden, Look::Golden, false},
        {R"("")", Look::Golden, std::nullopt, false},
        {"null", Look::Golden, std::nullopt, false},
        {R"("Diamond")", Look::Golden, Look::Golden, true},
    };
    for (const Case& c : cases) {
        Profile profile;
        profile.look = Look::Golden;
        profile.nextLook = Look::Golden;
        ScopedLogCapture log;
        // The value is spliced in raw, so it must already be JSON text: names carry their own
        // quotes, while 4 and null do not.
        json::PopulateObject(R"({"look":)" + c.value + R"(,"nextLook":)" + c.value + "}", profile);
        EXPECT_EQ(profile.look, c.look) << c.value;
        EXPECT_EQ(profile.nextLook, c.nextLook) << c.value;
        EXPECT_EQ(log.Count(LogLevel::Warning) > 0, c.warned) << c.value;
    }

    Profile unnamed;
    // A value without a name is written as its number, here the 64-bit integer 9, so it is not
    // lost on writing.
    unnamed.look = static_cast<Look>(9);
    unnamed.nextLook = Look::Golden;
    const json::Value written = json::ToDom(unnamed);
    EXPECT_EQ(*written.Find("look"), json::Value(std::int64_t{9}));
    EXPECT_EQ(*written.Find("nextLook"), json::Value("Golden"));
}

}  // namespace tobrins::common::jsonglue_test
