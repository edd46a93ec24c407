/*
 * Writes levels to JSON text and reads them back, checking the saved form and how the reader
 * treats input that does not fit it. Write and Read use the same tagged settings, and RichLevel
 * supplies a filled level whose text the tests compare, or damage in one place before reading it
 * again. Two outcomes are kept apart: a wrong class name fails the whole read with an exception,
 * while a wrong value in a member costs that member and a warning. Further tests cover sorting
 * entities into the level's lists by kind and the read-only view.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/GlobalSerializerSettings.h"
#include "field/LevelData.h"
#include "field/LevelDataExtensions.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::field {
namespace {

using platform::json::Value;

// With these settings records and entities carry a $type, and lists become an object of $type and
// $values. Writing and reading have to agree on them, since the class of an entity is restored
// from its tag.
const platform::json::JsonSettings& Tagged() {
    return common::GlobalSerializerSettings::WithType();
}

std::string Write(const LevelData& level) {
    return platform::json::ToJson(level, Tagged());
}

// PopulateObject fills an existing record, so a member whose value is refused keeps what a new one
// has.
LevelData Read(const std::string& text) {
    LevelData level;
    platform::json::PopulateObject(text, level, Tagged());
    return level;
}

// Gives an entity one cell, the one it stands on; larger ones replace the cells afterwards. No
// field is involved, so several may share a cell.
template <typename T>
std::shared_ptr<T> Placed(common::Int2 cell) {
    auto entity = std::make_shared<T>();
    entity->SetGridPosition(cell);
    entity->SetCells({cell});
    return entity;
}

TEST(LevelDataTest, ANewRecordIsWrittenAsAnEmptyLevel) {
    Value document = platform::json::Parse(Write(LevelData{}));
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.Members()) {
        keys.push_back(key);
    }
    // The keys are compared in order, so adding, renaming or moving a member changes this list.
    // The 29 entries between LevelState and Version are the entity lists; CrystalInRocks, Crystal
    // and Wizard are lists as well despite their singular names.
    const std::vector<std::string> expected{"$type",
                                            "FieldSize",
                                            "LevelState",
                                            "Decorations",
                                            "Workers",
                                            "Coins",
                                            "Gems",
                                            "Keys",
                                            "Crowns",
                                            "Elixirs",
                                            "Rocks",
                                            "Shafts",
                                            "Gates",
                                            "Portals",
                                            "Cannons",
                                            "Barrels",
                                            "Dynamites",
                                            "Chests",
                                            "GemsInRocks",
                                            "ElixirsInRocks",
                                            "KeysInRocks",
                                            "CrownsInRocks",
                                            "WoodenChestsInRocks",
                                            "IronChestsInRocks",
                                            "ForgedChestsInRocks",
                                            "SilverChestsInRocks",
                                            "GoldChestsInRocks",
                                            "MysteryBarrels",
                                            "Cones",
                                            "CrystalInRocks",
                                            "Crystal",
                                            "Wizard",
                                            "Version"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(document["$type"].AsString(), "Runtime.Level.LevelData, Runtime");
    EXPECT_EQ(platform::json::Dump(document["FieldSize"]), R"({"x":0,"y":0})");
    Value& state = document["LevelState"];
    EXPECT_EQ(state["$type"].AsString(), "Runtime.Level.LevelState, Runtime");
    // An unset value is written as null, distinct from an empty list, and its key starts with a
    // small letter unlike its neighbours here.
    EXPECT_TRUE(state["surpriseRewardsIndexes"].IsNull());
    EXPECT_EQ(state["BoughtWorkersCount"].AsInt64(), 0);
    EXPECT_TRUE(state["OriginalGatesPositions"]["$values"].Items().empty());
    // Index 3 is Decorations, after $type, FieldSize and LevelState; the bound index + 1 stops
    // before Version, so the loop sees 3 to 31 of the 33 keys.
    for (std::size_t index = 3; index + 1 < expected.size(); ++index) {
        Value& list = document[expected[index]];
        EXPECT_TRUE(list["$type"].IsString()) << expected[index];
        EXPECT_TRUE(list["$values"].IsArray() && list["$values"].Items().empty()) << expected[index];
    }
    EXPECT_EQ(document["Version"].AsInt64(), 0);
}

// A level with one of every member that needs care: a barrel holding a tobrin, the smithy, a gate
// and a portal of several cells, a chest with rewards, a mystery barrel, a crown and the state.
LevelData RichLevel() {
    LevelData level;
    level.FieldSize = {11, 16};
    level.LevelState->BoughtWorkersCount = 4;
    level.LevelState->OriginalGatesPositions = {{2, 8}};
    level.LevelState->SurpriseRewardsIndexes = std::vector<std::int32_t>{2, 0};
    level.LevelState->ConesTargetPositions.insert_or_assign(7, ConeTarget{{3, 4}, 11});
    level.LevelState->IsPortalWasFullyVisibleOnLevelStart = true;

    // The tobrin is held by the barrel alone and is not added to Workers, so it can come back only
    // through the barrel's own member.
    auto tobrin = Placed<Worker>({4, 3});
    tobrin->SetLevel(3);
    tobrin->SetDirection(common::Direction::Left);
    auto barrel = Placed<Barrel>({4, 3});
    barrel->SetEntity(tobrin);
    level.Barrels.push_back(barrel);

    auto smithy = Placed<Shaft>({6, 5});
    smithy->SetType(common::ShaftType::Smithy);
    smithy->SetIsActivated(true);
    smithy->SetIsMirrored(true);
    smithy->SetLevel(2);
    smithy->SetFillRatio(1.25f);
    smithy->StartCountingWorkingDuration(1700000000);
    level.Shafts.push_back(smithy);

    auto gate = Placed<Gate>({2, 8});
    // Replaces the single cell from Placed with a row of three; the portal below gets a block of
    // two by two from {4, 12}.
    gate->SetCells({{2, 8}, {3, 8}, {4, 8}});
    level.Gates.push_back(gate);
    auto portal = Placed<Portal>({4, 12});
    portal->SetCells({{4, 12}, {5, 12}, {4, 13}, {5, 13}});
    level.Portals.push_back(portal);

    auto chest = Placed<Chest>({5, 3});
    chest->SetChestId("wooden_chest");
    chest->SetSource(common::ChestSource::Gate);
    config::ChestRewards rewards;
    rewards.Crowns = platform::numeric::BigInteger(5);
    rewards.Cards.insert_or_assign("card_7", platform::numeric::BigInteger(2));
    chest->SetRewards(rewards);
    level.Chests.push_back(chest);

    auto mystery = Placed<MysteryBarrel>({6, 3});
    auto coin = std::make_shared<Coin>();
    coin->SetValue(platform::numeric::BigInteger(250));
    mystery->SetEntity(coin);
    mystery->SetType(balance::MysteryBarrelType::Ads);
    mystery->SetRewardType(config::UniversalRewardType::Coin);
    level.MysteryBarrels.push_back(mystery);

    auto crown = Placed<Crown>({7, 3});
    crown->SetValue(platform::numeric::BigInteger(3));
    crown->SetSource(ResourceSource::Rock);
    level.Crowns.push_back(crown);
    auto wall = Placed<Decoration>({1, 5});
    wall->SetType(DecorationType::Wall);
    level.Decorations.push_back(wall);
    return level;
}

TEST(LevelDataTest, AReadLevelIsWrittenAgainToTheSameText) {
    const std::string text = Write(RichLevel());
    // Installed before the read, since a refused member would leave only a warning behind.
    platform::log::ScopedLogCapture log;
    const LevelData read = Read(text);
    // Equal text covers the written members all at once. A member that is never written would go
    // unnoticed here; the next test looks at the values themselves.
    EXPECT_EQ(Write(read), text);
    EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 0u);
}

TEST(LevelDataTest, EntitiesComeBackWithTheirClassesAndMembers) {
    const LevelData original = RichLevel();
    const LevelData read = Read(Write(original));

    // ASSERT rather than EXPECT, because the lines below index the list and would read past its
    // end.
    ASSERT_EQ(read.Barrels.size(), 1u);
    // The cast succeeds only if the reader built the class named by the tag and not some other
    // entity.
    const auto tobrin = std::dynamic_pointer_cast<Worker>(read.Barrels[0]->Entity());
    ASSERT_NE(tobrin, nullptr);
    EXPECT_EQ(tobrin->Level(), 3);
    EXPECT_EQ(tobrin->Id(), original.Barrels[0]->Entity()->Id());
    EXPECT_EQ(tobrin->Cells(), (std::vector<common::Int2>{{4, 3}}));
    EXPECT_EQ(tobrin->Direction(), common::Direction::Left);

    ASSERT_EQ(read.Shafts.size(), 1u);
    EXPECT_EQ(read.Shafts[0]->Type(), common::ShaftType::Smithy);
    EXPECT_TRUE(read.Shafts[0]->IsActivated());
    EXPECT_TRUE(read.Shafts[0]->IsMirrored());
    EXPECT_FLOAT_EQ(read.Shafts[0]->FillRatio(), 1.25f);
    EXPECT_FALSE(read.Shafts[0]->IsCountingEnded());
    EXPECT_EQ(read.Shafts[0]->WorkStartTimestamp(), 1700000000);
    EXPECT_EQ(read.Portals[0]->Cells().size(), 4u);

    const auto coin = std::dynamic_pointer_cast<Coin>(read.MysteryBarrels[0]->Entity());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->Value(), platform::numeric::BigInteger(250));
    EXPECT_EQ(read.MysteryBarrels[0]->RewardType(), config::UniversalRewardType::Coin);
    EXPECT_EQ(read.Chests[0]->ChestId(), "wooden_chest");
    EXPECT_EQ(read.Chests[0]->Id(), original.Chests[0]->Id());
    EXPECT_EQ(read.Chests[0]->Source(), common::ChestSource::Gate);
    ASSERT_TRUE(read.Chests[0]->Rewards().has_value());
    EXPECT_EQ(read.Chests[0]->Rewards()->Crowns, platform::numeric::BigInteger(5));
    EXPECT_EQ(read.Crowns[0]->Source(), ResourceSource::Rock);
    EXPECT_EQ(read.LevelState->ConesTargetPositions.at(7).ConeId, 11);
    EXPECT_EQ(read.LevelState->SurpriseRewardsIndexes, (std::vector<std::int32_t>{2, 0}));

    // The saved form names kinds as the level files do.
    Value document = platform::json::Parse(Write(original));
    Value& shaft = document["Shafts"]["$values"][0];
    EXPECT_EQ(shaft["$type"].AsString(), "Runtime.Entities.Shaft, Runtime");
    EXPECT_EQ(shaft["Type"].AsString(), "Smithy");
    EXPECT_EQ(document["Barrels"]["$values"][0]["Entity"]["$type"].AsString(),
              "Runtime.Entities.Worker, Runtime");
    EXPECT_EQ(document["MysteryBarrels"]["$values"][0]["RewardType"].AsString(), "Coin");
    // A chest has both keys, which differ only in the case of the first letter, so a lookup that
    // ignored case would mix them up.
    EXPECT_TRUE(document["Chests"]["$values"][0].Find("Id") != nullptr);
    EXPECT_TRUE(document["Chests"]["$values"][0].Find("id") != nullptr);
    EXPECT_TRUE(shaft.Find("WorldPosition") == nullptr);
    EXPECT_TRUE(shaft.Find("IsBarrelSource") == nullptr);
}

// A saved level names the class of every entity; only the field's classes, each in its own list,
// may be named, and nothing is made of any other name.
TEST(LevelDataTest, ATypeNameOutsideTheFieldsClassesFailsTheRead) {
    const std::string valid = Write(RichLevel());
    struct Case {
        const char* what;
        // The text to find and what replaces it. The first row starts at "Entity" to reach the
        // tobrin inside the barrel, the others at the opening brace of the object.
        std::string from;
        std::string to;
    };
    // Rock and LevelData are names the format uses elsewhere, so their rows show that a name is
    // judged by the place it stands in.
    const std::vector<Case> cases{
        {"an unknown class in a barrel", "\"Entity\":{\"$type\":\"Runtime.Entities.Worker, Runtime\"",
         "\"Entity\":{\"$type\":\"Runtime.Entities.Airship, Runtime\""},
        {"a rock in the shafts' list", "{\"$type\":\"Runtime.Entities.Shaft, Runtime\"",
         "{\"$type\":\"Runtime.Entities.Rock, Runtime\""},
        {"a record class as an entity", "{\"$type\":\"Runtime.Entities.Crown, Runtime\"",
         "{\"$type\":\"Runtime.Level.LevelData, Runtime\""},
        {"another record at the top", "{\"$type\":\"Runtime.Level.LevelData, Runtime\"",
         "{\"$type\":\"Runtime.Level.PersistentData, Runtime\""},
    };
    for (const Case& test : cases) {
        std::string text = valid;
        // Only the first match is replaced. Without the ASSERT a changed format would send npos
        // into replace, which throws std::out_of_range outside the EXPECT_THROW.
        const auto at = text.find(test.from);
        ASSERT_NE(at, std::string::npos) << test.what;
        text.replace(at, test.from.size(), test.to);
        // A new record for each case, since a read that throws may leave its target partly filled.
        LevelData level;
        EXPECT_THROW(platform::json::PopulateObject(text, level, Tagged()), platform::json::JsonError)
            << test.what;
    }
}

// Values that the views could not show are refused member by member: the member keeps what a new
// entity has, and the rest of the level is read.
TEST(LevelDataTest, UnknownKindsDirectionsAndSourcesAreRefusedOneByOne) {
    struct Case {
        const char* what;
        const char* list;
        bool inBarrel;
        const char* member;
        Value value;
        // Answers whether the member holds what a new entity has, which is how a refusal shows.
        std::function<bool(const LevelData&)> refused;
    };
    // RichLevel sets other values than the defaults expected here: Smithy against First, Left
    // against Up, Gate against Unknown. A default after the read therefore cannot be the original
    // value.
    const std::vector<Case> cases{
        {"a shaft kind by an unknown name", "Shafts", false, "Type", Value("Hundredth"),
         [](const LevelData& level) { return level.Shafts[0]->Type() == common::ShaftType::First; }},
        {"a shaft kind beyond the last", "Shafts", false, "Type", Value(18),
         [](const LevelData& level) { return level.Shafts[0]->Type() == common::ShaftType::First; }},
        {"a direction beyond Undefined", "Barrels", true, "Direction", Value(9),
         [](const LevelData& level) {
             return std::static_pointer_cast<Worker>(level.Barrels[0]->Entity())->Direction() ==
                    common::Direction::Up;
         }},
        {"a negative chest source", "Chests", false, "Source", Value(-1),
         [](const LevelData& level) { return level.Chests[0]->Source() == common::ChestSource::Unknown; }},
    };
    for (const Case& test : cases) {
        // Parsed anew each time, so a case has one bad member and the warning count can be exactly
        // 1.
        Value document = platform::json::Parse(Write(RichLevel()));
        Value& entity = document[test.list]["$values"][0];
        (test.inBarrel ? entity["Entity"] : entity)[test.member] = test.value;
        platform::log::ScopedLogCapture log;
        LevelData level;
        platform::json::PopulateObject(document, level, Tagged());
        EXPECT_EQ(log.Count(platform::log::LogLevel::Warning), 1u) << test.what;
        EXPECT_TRUE(test.refused(level)) << test.what;
        // Other members of the damaged entity survive: the shaft with a refused kind keeps its
        // level 2, and the chest with a refused source keeps its chest id.
        EXPECT_EQ(level.Shafts[0]->Level(), 2) << test.what;
        EXPECT_EQ(level.Chests[0]->ChestId(), "wooden_chest") << test.what;
    }
}

TEST(LevelDataTest, OldRewardNamesAndShaftNumbersAreRead) {
    Value document = platform::json::Parse(Write(RichLevel()));
    // Coins is still accepted and read as Coin, the name that is written now.
    document["MysteryBarrels"]["$values"][0]["RewardType"] = Value("Coins");
    // Numbers count the kinds from zero, so 3 reads as Fourth.
    document["Shafts"]["$values"][0]["Type"] = Value(3);
    LevelData level;
    platform::json::PopulateObject(document, level, Tagged());
    EXPECT_EQ(level.MysteryBarrels[0]->RewardType(), config::UniversalRewardType::Coin);
    EXPECT_EQ(level.Shafts[0]->Type(), common::ShaftType::Fourth);
}

TEST(LevelDataTest, ReadEntitiesFollowsTheListOrderNotTheWritingOrder) {
    LevelData level;
    auto rock = Placed<Rock>({3, 3});
    auto tobrin = Placed<Worker>({4, 3});
    auto wizard = Placed<Wizard>({5, 3});
    auto wall = Placed<Decoration>({1, 3});
    // Each entity is filed by its kind, and reading then walks the lists in their fixed order:
    // wizard, rock, tobrin, wall goes in, and wall, tobrin, rock, wizard comes out.
    LevelDataExtensions::WriteEntities(level, {wizard, rock, tobrin, wall});
    EXPECT_EQ(level.Rocks, (std::vector<std::shared_ptr<Rock>>{rock}));
    EXPECT_EQ(LevelDataExtensions::ReadEntities(level),
              (std::vector<std::shared_ptr<Entity>>{wall, tobrin, rock, wizard}));

    const auto all = level.All();
    // One pair for each of the 29 entity lists named in the saved form, with Decoration first, the
    // workers at index 1 and Wizard last.
    ASSERT_EQ(all.size(), 29u);
    EXPECT_EQ(all.front().first, common::EntityType::Decoration);
    EXPECT_EQ(all.back().first, common::EntityType::Wizard);
    EXPECT_EQ(all[1].second.At(0), tobrin);  // the list itself, not a copy
}

// Stands for a kind that never belongs to a level.
class Composite : public Entity {
public:
    common::EntityType EntityType() const override { return common::EntityType::CompositeEntity; }
};

TEST(LevelDataTest, WritingAKindWithoutAListFails) {
    LevelData level;
    // Throwing keeps an entity without a list from silently missing in the saved level.
    EXPECT_THROW(LevelDataExtensions::WriteEntities(level, {std::make_shared<Composite>()}),
                 std::out_of_range);
}

TEST(LevelDataTest, TheReadOnlyViewListsActivatedShaftsAndTheState) {
    auto level = std::make_shared<LevelData>();
    // All three stand on one cell, which does not matter as the view is asked only for kinds.
    // Third stays inactive between two active ones, so the answer also shows that the remaining
    // order is kept.
    for (const auto type : {common::ShaftType::Second, common::ShaftType::Third, common::ShaftType::Smithy}) {
        auto shaft = Placed<Shaft>({2, 2});
        shaft->SetType(type);
        shaft->SetIsActivated(type != common::ShaftType::Third);
        level->Shafts.push_back(shaft);
    }
    level->LevelState->WasSurpriseActivedOnLevelStart = true;
    const LevelData::ReadOnly view(level);
    EXPECT_EQ(view.ActivatedShafts(),
              (std::vector<common::ShaftType>{common::ShaftType::Second, common::ShaftType::Smithy}));
    EXPECT_TRUE(view.WasSurpriseActivedOnLevelStart());

    auto inactive = std::make_shared<LevelData>();
    inactive->Shafts.push_back(Placed<Shaft>({2, 2}));
    // The state may be null, as after reading a file that holds null there, so the view has to
    // answer with empty results and not reach through the pointer.
    inactive->LevelState = nullptr;
    const LevelData::ReadOnly bare(inactive);
    EXPECT_TRUE(bare.ActivatedShafts().empty());
    EXPECT_TRUE(bare.OriginalGatesPositions().empty());
}

TEST(LevelDataTest, AFileWithoutAStateReadsAsNone) {
    Value document = platform::json::Parse(Write(LevelData{}));
    // The key is present and holds null. A new level starts with a state, so the read has to clear
    // it; leaving the member alone would keep that state.
    document["LevelState"] = Value();
    LevelData level;
    platform::json::PopulateObject(document, level, Tagged());
    EXPECT_EQ(level.LevelState, nullptr);
}

}  // namespace
}  // namespace tobrins::field
