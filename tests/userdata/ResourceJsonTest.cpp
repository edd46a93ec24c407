#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceTestSupport.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/json/Json.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/CardResource.h"
#include "userdata/CompassResource.h"
#include "userdata/ConeResource.h"
#include "userdata/CrownResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/ElixirResourceCummulative.h"
#include "userdata/EventJettonResource.h"
#include "userdata/HammerResource.h"
#include "userdata/HardResource.h"
#include "userdata/KeyResource.h"
#include "userdata/LegendaryItemResource.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/RareItemResource.h"
#include "userdata/SoftResource.h"

namespace tobrins::userdata {
namespace {

namespace json = platform::json;
using platform::numeric::BigInteger;

template <typename T>
std::function<std::string()> Fresh() {
    return [] { return json::ToJson(T{}, common::GlobalSerializerSettings::Default()); };
}

// Every kind's saved form, in the exact key order the saved games have.
TEST(ResourceJsonTest, EveryKindIsWrittenWithItsOwnMembersBeforeValueAndPrevValue) {
    const struct {
        const char* kind;
        std::function<std::string()> write;
        const char* expected;
    } cases[] = {
        {"coins", Fresh<SoftResource>(), R"({"value":0,"prevValue":0})"},
        {"crystals", Fresh<CrystalResource>(), R"({"value":0,"prevValue":0})"},
        {"gems", Fresh<HardResource>(), R"({"value":0,"prevValue":0})"},
        {"crowns", Fresh<CrownResource>(), R"({"value":0,"prevValue":0})"},
        {"compasses", Fresh<CompassResource>(), R"({"value":0,"prevValue":0})"},
        {"hammers", Fresh<HammerResource>(), R"({"value":0,"prevValue":0})"},
        {"cones", Fresh<ConeResource>(), R"({"cachedValueOnNextLine":0,"value":0,"prevValue":0})"},
        {"keys", Fresh<KeyResource>(),
         R"({"alreadyMigrate":false,"keysByLevel":{},"value":0,"prevValue":0})"},
        {"event jettons", Fresh<EventJettonResource>(), R"({"EventId":null,"value":0,"prevValue":0})"},
        {"cumulative elixir", Fresh<ElixirResourceCummulative>(),
         R"({"fromChest":0,"fromEventReward":0,"fromObject":0,"fromShafts":0,"fromShop":0,"fromPromotions":0,)"
         R"("fromCones":0,"fromSurprise":0,"value":0,"prevValue":0})"},
        {"mystery pages", Fresh<MysteryPageResource>(),
         R"({"lifetimeValue":0,"LifetimeValue":0,"value":0,"prevValue":0})"},
        {"card", Fresh<CardResource>(),
         R"({"CumulativeValue":0,"Level":0,"isCardInfoShowed":false,"value":0,"prevValue":0})"},
        {"rare item", Fresh<RareItemResource>(),
         R"({"lifetimeValue":0,"Level":0,"isCardInfoShowed":false,"value":0,"prevValue":0})"},
        {"legendary item", Fresh<LegendaryItemResource>(),
         R"({"Level":0,"isCardInfoShowed":false,"value":0,"prevValue":0})"},
        {"magic level", Fresh<MagicLevelResource>(),
         R"({"Level":0,"isCardInfoShowed":false,"value":0,"prevValue":0})"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(testCase.write(), testCase.expected) << testCase.kind;
    }
}

TEST(ResourceJsonTest, ReadsBackWhatItWroteWithThePreviousValueAsSaved) {
    KeyResource keys;
    keys.SetValue(BigInteger::Parse("1234567890123456789012345678901234567890"));
    keys.SetPreviousValue(-3);
    keys.IsAlreadyMigrate = true;
    keys.KeysByLevel = {{2, BigInteger(5)}, {1, BigInteger(7)}};
    const std::string text = json::ToJson(keys, keys.SerializerSettings());
    EXPECT_EQ(text, R"({"alreadyMigrate":true,"keysByLevel":{"2":5,"1":7},)"
                    R"("value":1234567890123456789012345678901234567890,"prevValue":-3})");

    KeyResource read;
    test_support::Counter changes(read.ChangeStream());
    json::PopulateObject(text, read, read.SerializerSettings());
    EXPECT_EQ(read.Value(), keys.Value());
    EXPECT_EQ(read.PreviousValue(), -3);
    EXPECT_EQ(read.KeysByLevel.at(1), 7);
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(json::ToJson(read, read.SerializerSettings()), text);
}

TEST(ResourceJsonTest, MysteryPagesReadTheirTotalThroughItsSetterAndIgnoreTheStreamState) {
    MysteryPageResource pages;
    std::vector<BigInteger> totals;
    auto subscription = pages.LifetimeValueChangeStream().Subscribe(
        [&](const BigInteger& total) { totals.push_back(total); });

    json::PopulateObject(
        R"({"lifetimeValue":9,"LifetimeValueChangeStream":{"HasObservers":true},"LifetimeValue":9,"value":4,"prevValue":2})",
        pages);

    EXPECT_EQ(pages.LifetimeValue, 9);
    EXPECT_EQ(totals, std::vector<BigInteger>{9});
    EXPECT_EQ(pages.Value(), 4);
    EXPECT_EQ(pages.PreviousValue(), 2);
    subscription.Dispose();
}

TEST(ResourceJsonTest, ALevelReadFromAFileIsAnnouncedLikeAnyAssignment) {
    CardResource card;
    std::vector<int> levels;
    auto subscription = card.LevelChangedStream().Subscribe([&](int level) { levels.push_back(level); });

    json::PopulateObject(
        R"({"CumulativeValue":12,"Level":3,"isCardInfoShowed":true,"value":2,"prevValue":1})", card);

    EXPECT_EQ(card.Level, 3);
    EXPECT_EQ(levels, std::vector<int>{3});
    EXPECT_TRUE(card.IsInfoShowed);
    EXPECT_EQ(card.CumulativeValue, 12);
    subscription.Dispose();
}

}  // namespace
}  // namespace tobrins::userdata
