/*
 * Checks how grid positions and class hierarchies pass through JSON, mostly by writing a record,
 * reading it back and comparing. The record types list their members in a static Describe. Placed
 * holds Int2 values directly and in a vector, which exercises the converter, while Level owns its
 * entities through base pointers, so reading them needs the type tag that WithType() switches on.
 * That tag may name only the classes which the base type lists.
 */
#include "common/GlobalSerializerSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Int2.h"
#include "common/Int2Converter.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::common {
namespace {

using common::Int2;
using platform::json::FromJson;
using platform::json::JsonError;
using platform::json::ToJson;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

// A saved record with a grid position among other members.
struct Placed {
    std::string Name;
    Int2 Cell;
    std::vector<Int2> Path;
    int Level = 0;

    // The order of the Field calls is the order of the members in the written text, and the third
    // argument is the name used there. The exact text expected by the first test depends on both.
    static void Describe(platform::reflect::TypeBuilder<Placed>& type) {
        type.Name("Placed")
            .Field("Name", &Placed::Name, "name")
            .Field("Cell", &Placed::Cell, "cell")
            .Field("Path", &Placed::Path, "path")
            .Field("Level", &Placed::Level, "level");
    }
};

// A small closed hierarchy, as the level records have: only Rock may stand for an Entity.
struct Entity {
    // Entities are deleted through a pointer to the base, which needs a virtual destructor. It
    // also makes the dynamic_cast in the typed test possible.
    virtual ~Entity() = default;
    Int2 Position;
    // Only declared here, because the body names Rock, which is defined further down.
    static void Describe(platform::reflect::TypeBuilder<Entity>& type);
};

struct Rock : Entity {
    int Health = 0;
    static void Describe(platform::reflect::TypeBuilder<Rock>& type) {
        // Base<Entity>() brings in the inherited position, so a Rock is written with both position
        // and health.
        type.Name("Rock").Base<Entity>().Field("Health", &Rock::Health, "health");
    }
};

// Registered, but not on Entity's list.
struct Chest : Entity {
    // Counts every default construction, which lets a test prove that no Chest was made, not even
    // one dropped again at once.
    Chest() { ++created; }
    static inline int created = 0;
    int Gold = 0;
    static void Describe(platform::reflect::TypeBuilder<Chest>& type) {
        type.Name("Chest").Base<Entity>().Field("Gold", &Chest::Gold, "gold");
    }
};

void Entity::Describe(platform::reflect::TypeBuilder<Entity>& type) {
    // Derived<Rock>() is the list of classes that a type tag may choose for an Entity. Another
    // subclass needs its own entry here before typed documents can hold it.
    type.Name("Entity").Field("Position", &Entity::Position, "position").Derived<Rock>();
}

struct Level {
    std::vector<std::unique_ptr<Entity>> Entities;
    static void Describe(platform::reflect::TypeBuilder<Level>& type) {
        type.Name("Level").Field("Entities", &Level::Entities, "entities");
    }
};

TEST(Int2ConverterTest, WritesXThenYAndReadsItBack) {
    EXPECT_EQ(platform::json::Dump(Int2Converter::Write(Int2{3, 7})), R"({"x":3,"y":7})");

    // The second path entry uses both ends of the 32-bit range, so a narrower type or a detour
    // through float would show up.
    Placed placed{"drill", Int2{3, 7}, {Int2{-1, 0}, Int2{2147483647, -2147483648}}, 2};
    const std::string text = ToJson(placed);
    EXPECT_EQ(
        text,
        R"({"name":"drill","cell":{"x":3,"y":7},"path":[{"x":-1,"y":0},{"x":2147483647,"y":-2147483648}],"level":2})");

    const std::optional<Placed> read = FromJson<Placed>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Cell, (Int2{3, 7}));
    EXPECT_EQ(read->Path, placed.Path);
}

TEST(Int2ConverterTest, OddMembersAreSkippedAndTheRestOfTheDocumentStillReads) {
    struct Case {
        const char* cell;
        Int2 read;
        bool warned;
    };
    // Missing and unknown members pass silently, while a value of the wrong kind leaves 0 and
    // warns. 3.5 is not cut to 3, and the x and y inside "extra" must not leak out. 4294967296 is
    // 2^32, which cut to 32 bits would be 0 as well, so only the warning shows that it was
    // rejected.
    const std::vector<Case> cases = {
        {R"({"y":5})", {0, 5}, false},
        {R"({})", {0, 0}, false},
        {R"({"y":5,"x":4})", {4, 5}, false},
        {R"({"x":1,"z":9,"y":2})", {1, 2}, false},
        {R"({"x":1,"extra":{"x":8,"y":8},"y":2})", {1, 2}, false},
        {R"({"x":"3","y":2})", {0, 2}, true},
        {R"({"x":3.5,"y":2})", {0, 2}, true},
        {R"({"x":true,"y":[1],"z":0})", {0, 0}, true},
        {R"({"x":4294967296,"y":1})", {0, 1}, true},
        {R"({"x":null,"y":6})", {0, 6}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        ScopedLogCapture capture;
        // path and level follow the cell. They come out right only if the reader consumed exactly
        // the cell, nested values included.
        const std::string text =
            std::string(R"({"name":"cart","cell":)") + c.cell + R"(,"path":[{"x":1,"y":1}],"level":9})";
        const std::optional<Placed> read = FromJson<Placed>(text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Cell, c.read);
        EXPECT_EQ(read->Path, std::vector<Int2>{(Int2{1, 1})});
        EXPECT_EQ(read->Level, 9);
        // Only the presence of a warning is compared, since a case may hold more than one bad
        // member.
        EXPECT_EQ(capture.Count(LogLevel::Warning) > 0, c.warned);
    }
}

TEST(Int2ConverterTest, ANonObjectKeepsTheValue) {
    ScopedLogCapture capture;
    Placed placed;
    // A start value other than zero tells a kept position from one that was reset.
    placed.Cell = Int2{6, 6};
    platform::json::PopulateObject(std::string_view(R"({"cell":null})"), placed);
    EXPECT_EQ(placed.Cell, (Int2{6, 6}));
    platform::json::PopulateObject(std::string_view(R"({"cell":[1,2],"level":3})"), placed);
    EXPECT_EQ(placed.Cell, (Int2{6, 6}));
    EXPECT_EQ(placed.Level, 3);
    // The capture spans both calls, so null and the array together may cause just one warning.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
}

TEST(GlobalSerializerSettingsTest, TheSharedSettingsCarryTheGridConverter) {
    // Fatal on a mismatch, because the next line reads element 0.
    ASSERT_EQ(GlobalSerializerSettings::Converters().size(), 1u);
    EXPECT_EQ(GlobalSerializerSettings::Converters()[0].type, platform::reflect::TypeIdOf<Int2>());
    EXPECT_FALSE(GlobalSerializerSettings::Default().typeTags);
    EXPECT_TRUE(GlobalSerializerSettings::WithType().typeTags);
}

TEST(GlobalSerializerSettingsTest, TypedDocumentsKeepTheirClassesAndWriteGridPositionsPlain) {
    Level level;
    auto rock = std::make_unique<Rock>();
    rock->Position = Int2{2, 9};
    rock->Health = 40;
    level.Entities.push_back(std::move(rock));

    const std::string text = ToJson(level, GlobalSerializerSettings::WithType());
    EXPECT_NE(text.find(R"("$type":"Rock")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("position":{"x":2,"y":9})"), std::string::npos) << text;

    // Reading needs the same tagged settings as writing, as the tag decides which class is created
    // for each base pointer.
    const std::optional<Level> read = FromJson<Level>(text, GlobalSerializerSettings::WithType());
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->Entities.size(), 1u);
    const auto* readRock = dynamic_cast<const Rock*>(read->Entities[0].get());
    ASSERT_NE(readRock, nullptr);
    EXPECT_EQ(readRock->Health, 40);
    EXPECT_EQ(readRock->Position, (Int2{2, 9}));
}

TEST(GlobalSerializerSettingsTest, ATypeNameOffTheAllowListIsAnErrorNeverANewObject) {
    // Chest is a registered type, just not one an Entity may be read as.
    (void)platform::reflect::Registry::Get<Chest>();
    // Taken after the registration above, so only objects made from here on can change the
    // comparison at the end.
    const int chestsBefore = Chest::created;
    Level level;
    level.Entities.push_back(std::make_unique<Rock>());
    const std::string written = ToJson(level, GlobalSerializerSettings::WithType());
    const std::string rockTag = R"("$type":"Rock")";
    // Must hold before the loop: replace() with a position that was not found would throw an error
    // of its own.
    ASSERT_NE(written.find(rockTag), std::string::npos) << written;

    // Among the names are a registered class off the list and the permitted name in lower case, so
    // being registered is not enough and the match is case-sensitive.
    for (const char* name : {"Chest", "System.Diagnostics.Process, System", "rock", ""}) {
        SCOPED_TRACE(name);
        // Each round starts from the untouched text, because the replacement removes the tag that
        // the next round searches for.
        std::string text = written;
        text.replace(text.find(rockTag), rockTag.size(), std::string(R"("$type":")") + name + "\"");
        EXPECT_THROW(FromJson<Level>(text, GlobalSerializerSettings::WithType()), JsonError);
    }
    // The name is refused before an object is built, not after.
    EXPECT_EQ(Chest::created, chestsBefore);
}

}  // namespace
}  // namespace tobrins::common
