/*
 * Writes and reads JSON whose objects carry a "$type" member naming their class, which lets a
 * pointer to a base class come back as the right derived object. A sample level with nested
 * entities is compared as exact text and then read back. The other tests pin down the limits:
 * which classes a tag may name, where a wrong tag is reported, and what happens when tags are
 * missing or the setting is off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/json/Json.h"
#include "platform/json/JsonFixtures.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::json {
namespace {

using namespace testing;
using log::LogLevel;
using log::ScopedLogCapture;

JsonSettings Tagged() {
    JsonSettings settings;
    settings.typeTags = true;
    return settings;
}

// Puts the worker inside a barrel inside the entity list, so tags are needed both for a list
// element and for a pointer member deeper down.
Level SampleLevel() {
    Level level;
    auto worker = std::make_unique<Worker>();
    worker->id = 11;
    worker->level = 3;
    worker->cells = {{2, 3}};
    auto barrel = std::make_unique<Barrel>();
    barrel->id = 12;
    barrel->entity = std::move(worker);
    level.entities.push_back(std::move(barrel));
    auto rock = std::make_unique<Rock>();
    rock->workStartTimestamp = 1700000000;
    level.entities.push_back(std::move(rock));
    level.targets[1] = {4, 5};
    level.rows = {0, 2};
    return level;
}

TEST(TypeTagTest, TagsComeFirstAndCollectionsAreWrapped) {
    const std::string text = ToJson(SampleLevel(), Tagged());
    // The exact text fixes the order of members as well, with "$type" first in each tagged object.
    // A list has no room for a tag, so it becomes an object with its elements under "$values"; a
    // map is already an object and takes the tag beside its entries, as with "1" in Targets.
    EXPECT_EQ(
        text,
        R"({"$type":"Runtime.Level.Level, Runtime",)"
        R"("FieldSize":{"x":0,"y":0},)"  // a converted type carries no tag
        R"("Entities":{"$type":"List<Entity>","$values":[)"
        R"({"$type":"Runtime.Entities.Barrel, Runtime","id":12,"GridPosition":{"x":0,"y":0},)"
        R"("Cells":{"$type":"List<Int2>","$values":[]},)"
        R"("Entity":{"$type":"Runtime.Entities.Worker, Runtime","id":11,"GridPosition":{"x":0,"y":0},)"
        R"("Cells":{"$type":"List<Int2>","$values":[{"x":2,"y":3}]},"Level":3,"IsDeletedAfterMerge":false}},)"
        R"({"$type":"Runtime.Entities.Rock, Runtime","id":0,"GridPosition":{"x":0,"y":0},)"
        R"("Cells":{"$type":"List<Int2>","$values":[]},"FillRatio":0.0,"WorkStartTimestamp":1700000000}]},)"
        R"("Targets":{"$type":"Map<int,Int2>","1":{"x":4,"y":5}},)"
        R"("Rows":{"$type":"List<int>","$values":[0,2]},)"
        R"("Featured":null})");
}

TEST(TypeTagTest, TaggedObjectsComeBackAsTheirClasses) {
    const Level level = *FromJson<Level>(ToJson(SampleLevel(), Tagged()), Tagged());
    ASSERT_EQ(level.entities.size(), 2u);
    // Entities are held through base pointers, so these casts succeed only if the reader made the
    // class that the tag named.
    auto* barrel = dynamic_cast<Barrel*>(level.entities[0].get());
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->id, 12);
    auto* worker = dynamic_cast<Worker*>(barrel->entity.get());
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->level, 3);
    EXPECT_EQ(worker->cells, (std::vector<Int2>{{2, 3}}));
    auto* rock = dynamic_cast<Rock*>(level.entities[1].get());
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->workStartTimestamp, 1700000000);
    EXPECT_EQ(level.targets.at(1), (Int2{4, 5}));
    EXPECT_EQ(level.rows, (std::vector<std::int32_t>{0, 2}));
    // Writing the result again covers the members that are not checked one by one above.
    EXPECT_EQ(ToJson(level, Tagged()), ToJson(SampleLevel(), Tagged()));
}

TEST(TypeTagTest, RefusesTypesOutsideTheDeclaredClassesList) {
    struct Case {
        const char* entity;
        const char* path;
    };
    // A tag is accepted only if it names a class listed for the declared base, so being registered
    // is not enough. An empty tag and a tag that is a number are refused as well, and do not count
    // as missing.
    const Case cases[] = {
        // registered, but not listed for Entity
        {R"({"$type":"Runtime.Entities.Ghost, Runtime","Haunt":1})", "$.Entities[0]"},
        // not registered at all
        {R"({"$type":"System.Diagnostics.Process, System","StartInfo":{}})", "$.Entities[0]"},
        {R"({"$type":"","id":1})", "$.Entities[0]"},
        {R"({"$type":5,"id":1})", "$.Entities[0]"},
        // the base itself is abstract, so not makeable either
        {R"({"$type":"Runtime.Entities.Entity, Runtime"})", "$.Entities[0]"},
        // deeper down, inside an allowed object
        {R"({"$type":"Runtime.Entities.Barrel, Runtime","Entity":{"$type":"Runtime.Entities.Ghost, Runtime"}})",
         "$.Entities[0].Entity"},
    };
    for (const Case& c : cases) {
        // The entity is put into a tagged list, yet the expected paths read $.Entities[0]: the
        // "$values" wrapper does not appear in them.
        const std::string text =
            std::string(R"({"Entities":{"$type":"List<Entity>","$values":[)") + c.entity + "]}}";
        try {
            FromJson<Level>(text, Tagged());
            // ADD_FAILURE notes the failure and lets the loop go on, where FAIL would leave the
            // test and skip the remaining rows.
            ADD_FAILURE() << "accepted " << c.entity;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Path(), c.path) << c.entity;
        }
    }
    try {
        FromJson<Level>(R"({"Entities":[{"$type":"Runtime.Entities.Ghost, Runtime"}]})", Tagged());
        FAIL() << "accepted a Ghost";
    } catch (const JsonError& error) {
        const std::string message = error.what();
        // The message has to carry the refused tag and the accepted ones, so whoever edits the
        // document can see what to write instead.
        EXPECT_NE(message.find("Runtime.Entities.Ghost, Runtime"), std::string::npos) << message;
        EXPECT_NE(message.find("Runtime.Entities.Worker, Runtime"), std::string::npos)
            << "lists what is allowed";
    }
}

TEST(TypeTagTest, AnObjectsTagMustNameItsDeclaredClass) {
    // The root is no pointer, so its class is fixed as Level and a tag can only confirm that, not
    // choose another class.
    EXPECT_THROW(FromJson<Level>(R"({"$type":"Runtime.Entities.Rock, Runtime"})", Tagged()), JsonError);
    EXPECT_NO_THROW(FromJson<Level>(R"({"$type":"Runtime.Level.Level, Runtime"})", Tagged()));
    // Without type tags the member means nothing and is skipped like any unknown one.
    EXPECT_NO_THROW(FromJson<Level>(R"({"$type":"Runtime.Entities.Rock, Runtime"})"));
}

TEST(TypeTagTest, PointerTagsAreHonouredAndCheckedInEveryMode) {
    const std::optional<Level> level =
        FromJson<Level>(R"({"Featured":{"$type":"Runtime.Entities.Rock, Runtime","id":2}})");
    ASSERT_TRUE(level.has_value());
    ASSERT_NE(dynamic_cast<Rock*>(level->featured.get()), nullptr);
    EXPECT_EQ(level->featured->id, 2);
    EXPECT_THROW(FromJson<Level>(R"({"Featured":{"$type":"Runtime.Entities.Ghost, Runtime"}})"), JsonError);
}

TEST(TypeTagTest, AnAbstractPointerWithoutTagIsLeftAlone) {
    ScopedLogCapture capture;
    // Neither object says which class to make, and the declared one is abstract. The pointer stays
    // null, and the list element is left out rather than added as a null entry; each of the two
    // gives one warning.
    const std::optional<Level> level = FromJson<Level>(R"({"Featured":{"id":1},"Entities":[{"id":2}]})");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->featured, nullptr);
    EXPECT_TRUE(level->entities.empty());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(capture.Contains("$.Featured"));
}

TEST(TypeTagTest, ATaggedReaderAcceptsPlainCollections) {
    const std::optional<Level> level =
        FromJson<Level>(R"({"Rows":[5,6],"Targets":{"2":{"x":1,"y":1}}})", Tagged());
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->rows, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(level->targets.size(), 1u);
}

}  // namespace
}  // namespace tobrins::platform::json
