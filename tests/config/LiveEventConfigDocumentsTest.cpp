/*
 * Reads the live event documents of the content pack and checks that they fit together across
 * files. Reading is itself a check, so some documents are read and their result dropped. The tests
 * follow the references between documents: variants lead to complexities and difficulty names,
 * these to file names, and rewards to chest and card ids. A change to the content can therefore
 * fail here without any change to the code.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ConfigDocumentKeys.h"
#include "config/CoolnessConfig.h"
#include "config/EventChestsConfig.h"
#include "config/EventCrownRewards.h"
#include "config/EventCrownRewardsRealRating.h"
#include "config/EventJettonsConfig.h"
#include "config/EventKeyRewards.h"
#include "config/EventRatingConfig.h"
#include "config/EventRatingParams.h"
#include "config/EventRatingScoresConfig.h"
#include "config/EventRewardsSwapConfig.h"
#include "config/EventVariantConfigExtensions.h"
#include "config/EventVariantsConfig.h"
#include "config/EventsConfig.h"
#include "config/OldCoolnessConfig.h"
#include "config/ShaftAutomateRequirementsConfig.h"
#include "config/ShaftBonusLevelsConfig.h"
#include "config/ZonesConfig.h"

namespace tobrins::config::liveeventconfigdocumentstest {

using common::EventType;
using test_support::DocumentIds;
using test_support::ReadCheckedDocument;

// The common prefix of the event's own documents. It ends with a slash because file names are
// appended directly.
const std::string Desert = "1.0/events/Desert/";

TEST(LiveEventConfigDocumentsTest, TheApplicationListsTheDesertEvent) {
    const auto events = ReadCheckedDocument<EventsConfig>("app/EventsConfig.json");
    // Fatal on purpose: the next line dereferences the first entry, which an empty document would
    // not have.
    ASSERT_EQ(events->size(), 1u);
    const EventConfig& desert = events->begin()->second;
    // The id is written twice in the document, as the key and inside the entry, and both must
    // agree.
    EXPECT_EQ(desert.Id, events->begin()->first);
    EXPECT_EQ(desert.ResourceId, EventType::Desert);
    EXPECT_LT(desert.StartDate, desert.EndDate);
    EXPECT_GT(desert.AvailabilityLevel, 0);

    const auto rating = ReadCheckedDocument<EventRatingParams>("app/EventRatingParams.json");
    EXPECT_GT(rating->DelayToStartFormRating, 0);
    EXPECT_GT(rating->GradualFillingOfTheRating, 0);
}

TEST(LiveEventConfigDocumentsTest, TheGlobalEventTablesRead) {
    const auto scores =
        ReadCheckedDocument<EventRatingScoresConfig>("1.0/global/EventRatingScoresConfig.json");
    // Uses at, so a missing key throws and fails the test instead of adding an empty entry.
    EXPECT_EQ(scores->at(1), 100);
    const auto jettons = ReadCheckedDocument<EventJettonsConfig>("1.0/global/EventJettonsConfig.json");
    EXPECT_EQ(jettons->Income.size(), 4u);  // every kind, so no entity earns nothing
    const auto swaps = ReadCheckedDocument<EventRewardsSwapConfig>("1.0/global/EventRewardsSwapConfig.json");
    // Both swap tables name a gem as the replacement, the first for a mystery page and the second
    // for a compass.
    EXPECT_EQ(swaps->MagicLevelSwapConfig.at(EventRewardType::MysteryPage).Type, EventRewardType::Gem);
    EXPECT_EQ(swaps->AdventureSwapConfig.at(EventRewardType::Compass).Type, EventRewardType::Gem);

    const auto oldCoolness = ReadCheckedDocument<OldCoolnessConfig>("1.0/global/OldCoolnessConfig.json");
    EXPECT_EQ(oldCoolness->GetWeights(0, EventType::Desert).begin()->first, "desert_1");
}

// Walks from each variant to the documents its complexity needs. A variant added to the content
// without its zone, shaft bonus or shaft automation document fails here by name.
TEST(LiveEventConfigDocumentsTest, EveryDesertRotationAndVariantHasItsDocuments) {
    const auto coolness = ReadCheckedDocument<CoolnessConfig>("1.0/global/CoolnessConfig.json");
    const auto variants = ReadCheckedDocument<EventVariantsConfig>(Desert + "EventVariantsConfig.json");
    ASSERT_EQ(variants->Variants.size(), 2u);
    // The variant is chosen by a number: 0 falls to complexity 0 and 5000 to complexity 1, so both
    // variants can be reached.
    EXPECT_EQ(variants->GetVariant(0)->ComplexityId, "0");
    EXPECT_EQ(variants->GetVariant(5000)->ComplexityId, "1");

    // Each complexity of the variants has its rotation bands, and each band draws the one rotation.
    const auto& rotations = coolness->Rotation.at(EventType::Desert);
    for (const EventVariantConfig& variant : variants->Variants) {
        SCOPED_TRACE(variant.ComplexityId);
        // Fatal, since the loop below would otherwise throw on the missing complexity and lose the
        // trace of the variant.
        ASSERT_TRUE(rotations.contains(variant.ComplexityId));
        for (const Rotation& band : rotations.at(variant.ComplexityId)) {
            EXPECT_TRUE(band.Weights.contains("desert_1"));
        }
        const std::optional<EventVariantConfig> chosen = variant;
        // The difficulty name is asked for per config type, so one variant may use different names
        // for its zones and its shaft documents; the file name must be built from the matching
        // type.
        ReadCheckedDocument<ZonesConfig>(
            Desert + "ZonesConfig." + EventVariantConfigExtensions::GetDifficultyName<ZonesConfig>(chosen) +
            ".json");
        ReadCheckedDocument<ShaftBonusLevelsConfig>(
            Desert + "ShaftBonusLevelsConfig." +
            EventVariantConfigExtensions::GetDifficultyName<ShaftBonusLevelsConfig>(chosen) + ".json");
        ReadCheckedDocument<ShaftAutomateRequirementsConfig>(
            Desert + "ShaftAutomateRequirementsConfig." +
            EventVariantConfigExtensions::GetDifficultyName<ShaftAutomateRequirementsConfig>(chosen) +
            ".json");
    }
}

// A reward refers to a chest or a card by id only, and nothing in reading a reward document proves
// that the id exists. The id sets are loaded once and every reward of both difficulties is held
// against them.
TEST(LiveEventConfigDocumentsTest, TheDesertDifficultiesPayChestsAndCardsThatExist) {
    const std::set<std::string> chests = DocumentIds(Desert + "ChestsConfig.json");
    const std::set<std::string> cards = DocumentIds(Desert + "CardsConfig.json");
    // Only chests and cards carry an id to follow here; rewards of other kinds pass unchecked.
    const auto expectExists = [&](const EventRewardConfig& reward) {
        if (reward.Type == EventRewardType::Chest) {
            EXPECT_TRUE(chests.contains(reward.Id)) << reward.Id;
        } else if (reward.Type == EventRewardType::Card) {
            EXPECT_TRUE(cards.contains(reward.Id)) << reward.Id;
        }
    };
    // The element type is spelled out as std::string because the list holds plain literals, and
    // the paths below are joined with it.
    for (const std::string difficulty : {"easy", "hard"}) {
        SCOPED_TRACE(difficulty);
        const auto rating =
            ReadCheckedDocument<EventRatingConfig>(Desert + "EventRatingConfig." + difficulty + ".json");
        EXPECT_EQ(rating->size(), 3u);
        const auto keys =
            ReadCheckedDocument<EventKeyRewards>(Desert + "EventKeyRewards." + difficulty + ".A.json");
        // Fatal, because the lines below reach for level 1 with at.
        ASSERT_TRUE(keys->contains(1));  // the event's one level
        EXPECT_EQ(keys->at(1).size(), 5u);
        for (const auto& [threshold, reward] : keys->at(1)) {
            expectExists(reward);
        }
        const auto crowns =
            ReadCheckedDocument<EventCrownRewards>(Desert + "EventCrownRewards." + difficulty + ".json");
        const auto real = ReadCheckedDocument<EventCrownRewardsRealRating>(
            Desert + "EventCrownRewardsRealRating." + difficulty + ".json");
        // Generic, as the crown rewards and the real rating rewards are different types with the
        // same shape: a place leading to a list of rewards. The fatal check inside leaves only
        // this lambda, so the second table is still examined when the first is empty.
        const auto expectPlaces = [&](const auto& table) {
            ASSERT_FALSE(table.empty());
            // Relies on the table being walked in ascending order of place.
            EXPECT_EQ(table.begin()->first, 1);  // the best place comes first
            for (const auto& [place, rewards] : table) {
                EXPECT_FALSE(rewards.empty()) << place;
                for (const EventRewardConfig& reward : rewards) {
                    expectExists(reward);
                }
            }
        };
        expectPlaces(*crowns);
        expectPlaces(*real);
    }
    const auto eventChests = ReadCheckedDocument<EventChestsConfig>(Desert + "EventChestsConfig.json");
    // Equal counts together with the membership check below mean the two documents hold exactly
    // the same ids: with chests a, b and c, an event document of a and b fails here, and one of a,
    // b and d fails in the loop.
    EXPECT_EQ(eventChests->size(), chests.size());
    for (const auto& [id, chest] : *eventChests) {
        EXPECT_TRUE(chests.contains(id)) << id;
        // Without a formula the chest would have no price in crowns to work out.
        EXPECT_FALSE(chest.CrownFormula.empty()) << id;
    }
}

}  // namespace tobrins::config::liveeventconfigdocumentstest
