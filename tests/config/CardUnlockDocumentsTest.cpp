#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ConfigDocumentKeys.h"
#include "PackDocumentSupport.h"
#include "common/CardTypeExtensions.h"
#include "common/RarityTypeReflection.h"
#include "common/ShaftTypeReflection.h"
#include "config/CardsConfig.h"
#include "config/ChestsConfig.h"
#include "config/EnumName.h"
#include "config/EventCardUnlockConfig.h"
#include "field/ShaftAutomateRequirementsConfig.h"
#include "meta/PortalRewardConfig.h"
#include "platform/device/FileSystem.h"
#include "platform/json/Json.h"

namespace tobrins::config::cardunlockdocumentstest {

using common::RarityType;
using field::ShaftAutomateRequirementsConfig;
using meta::PortalRewardConfig;
using test_support::ReadCheckedDocument;
using test_support::ReadPackDocument;

const std::string Main = "1.0/main/";
const std::string Desert = "1.0/events/Desert/";

platform::json::Value ParseDocument(const std::string& pathUnderConfigs) {
    const std::optional<std::string> text = platform::device::FileSystem::ReadAllText(
        std::string(TOBRINS_SOURCE_DIR) + "/content/configs/" + pathUnderConfigs);
    EXPECT_TRUE(text.has_value()) << pathUnderConfigs;
    return text ? platform::json::Parse(*text) : platform::json::Value();
}

// Every text anywhere in the value that is one of the ids.
void CollectIds(const platform::json::Value& value, const std::set<std::string>& ids,
                std::set<std::string>& found) {
    if (value.IsString()) {
        if (ids.contains(value.AsString())) {
            found.insert(value.AsString());
        }
    } else if (value.IsArray()) {
        for (const platform::json::Value& item : value.Items()) {
            CollectIds(item, ids, found);
        }
    } else if (value.IsObject()) {
        for (const auto& [key, member] : value.Members()) {
            CollectIds(member, ids, found);
        }
    }
}

std::int32_t LevelIndexOfKey(const std::string& key) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    EXPECT_TRUE(error == std::errc() && end == key.data() + key.size()) << "not a level number: " << key;
    return number - 1;
}

// A weight or count formula that is a plain number is judged by it; any other formula may be
// positive.
bool MayBePositive(const std::string& formula) {
    double value = 0;
    const auto [end, error] = std::from_chars(formula.data(), formula.data() + formula.size(), value);
    return error != std::errc() || end != formula.data() + formula.size() || value > 0;
}

// The main game's unlock rows: a row's cards are the player's (to be found) from the level index
// of the row's key on, row 0 from the start.
std::set<std::string> MainCardsUnlockedAt(const PortalRewardConfig& portals, std::int32_t levelIndex) {
    std::set<std::string> unlocked;
    for (const auto& [key, reward] : portals) {
        if (key >= 0 && key <= levelIndex) {
            unlocked.insert(reward.CardIds.begin(), reward.CardIds.end());
        }
    }
    return unlocked;
}

// Every card a shaft's automation asks exists in the mode and is unlocked by one of the mode's
// rows, and every card of the mode is: a card no row names never drops from a chest.
TEST(CardUnlockDocumentsTest, EveryCardAModeRequiresOrHasIsUnlockedBySomeRow) {
    struct ModeCase {
        std::string directory;
        std::vector<std::string> variants;
    };
    const std::vector<ModeCase> modes{{Main, {"default"}}, {Desert, {"easy", "hard"}}};
    for (const ModeCase& mode : modes) {
        SCOPED_TRACE(mode.directory);
        const auto cards = ReadPackDocument<CardsConfig>(mode.directory + "CardsConfig.json");
        std::set<std::string> unlockable;
        if (mode.directory == Main) {
            const auto portals = ReadCheckedDocument<PortalRewardConfig>(Main + "PortalRewardConfig.json");
            unlockable = MainCardsUnlockedAt(*portals, INT32_MAX);
        } else {
            const auto unlock =
                ReadPackDocument<EventCardUnlockConfig>(mode.directory + "EventCardUnlockConfig.json");
            for (const auto& [zone, ids] : unlock.ZoneUnlockCards) {
                unlockable.insert(ids.begin(), ids.end());
            }
            for (const auto& [shaft, ids] : unlock.ShaftUnlockCards) {
                unlockable.insert(ids.begin(), ids.end());
            }
        }
        for (const std::string& id : unlockable) {
            EXPECT_NE(cards.GetCard(id), nullptr) << "an unlock row names the unknown card " << id;
        }
        for (const CardConfig& card : cards.Cards) {
            EXPECT_TRUE(unlockable.contains(card.Id)) << card.Id << " is unlocked by no row";
        }

        for (const std::string& variant : mode.variants) {
            SCOPED_TRACE(variant);
            const auto requirements = ReadCheckedDocument<ShaftAutomateRequirementsConfig>(
                mode.directory + "ShaftAutomateRequirementsConfig." + variant + ".json");
            for (const auto& [shaft, levels] : *requirements) {
                for (std::size_t level = 0; level < levels.size(); ++level) {
                    SCOPED_TRACE(EnumName::Of(shaft) + " at level index " + std::to_string(level));
                    std::vector<std::string> candidates;
                    for (const CardConfig& card : cards.Cards) {
                        const auto manages = common::CardTypeExtensions::CardToShaft().find(card.Type);
                        if (manages != common::CardTypeExtensions::CardToShaft().end() &&
                            manages->second == shaft && card.Rarity == levels[level].Rarity) {
                            candidates.push_back(card.Id);
                        }
                    }
                    ASSERT_FALSE(candidates.empty()) << "no card manages the shaft at the rarity asked, "
                                                     << EnumName::Of(levels[level].Rarity);
                    EXPECT_TRUE(std::any_of(candidates.begin(), candidates.end(),
                                            [&](const std::string& id) { return unlockable.contains(id); }))
                        << candidates.front() << " is asked but unlocked by no row";
                }
            }
        }
    }
}

// The earliest level index (from 0) at which the main game can hand the player each chest: the
// level-keyed tables (shaft activation, zones, rock rewards, the portal's chest, which comes as
// the level is finished), and every other document that names a chest from the level its button
// unlocks (the first level unless the table below says otherwise). A chest nothing names is left
// out.
std::map<std::string, std::int32_t> MainChestFirstLevels(const std::set<std::string>& chestIds) {
    std::map<std::string, std::int32_t> first;
    const auto offer = [&first](const std::set<std::string>& ids, std::int32_t levelIndex) {
        for (const std::string& id : ids) {
            const auto [entry, added] = first.try_emplace(id, levelIndex);
            if (!added) {
                entry->second = std::min(entry->second, levelIndex);
            }
        }
    };
    const auto offerByLevelKey = [&](const platform::json::Value& table) {
        for (const auto& [key, value] : table.Members()) {
            std::set<std::string> ids;
            CollectIds(value, chestIds, ids);
            offer(ids, LevelIndexOfKey(key));
        }
    };
    offerByLevelKey(ParseDocument(Main + "ShaftActivationChestRewardsConfig.json"));
    offerByLevelKey(ParseDocument(Main + "ZonesConfig.default.json"));
    offerByLevelKey(*ParseDocument(Main + "RewardFromRockFillConfig.json").Find("rewards"));
    offerByLevelKey(ParseDocument(Main + "PortalRewardConfig.json"));
    // The ruby pass pays each reward at the level its key names.
    const platform::json::Value rubyPasses = ParseDocument(Main + "RubyPromotionContentConfig.json");
    for (const auto& [id, content] : rubyPasses.Members()) {
        SCOPED_TRACE(id);
        offerByLevelKey(*content.Find("levelRewards"));
    }

    const platform::json::Value unlocks = ParseDocument(Main + "UIUnlockConfigs.json");
    const auto unlockIndex = [&unlocks](const char* button) {
        const platform::json::Value* rule = unlocks.Find(button);
        EXPECT_NE(rule, nullptr) << button;
        return rule != nullptr ? static_cast<std::int32_t>(rule->Find("level")->AsInt64()) - 1 : 0;
    };
    // A delayed-rewards pack comes at the earliest level such a promotion starts.
    std::int32_t delayedRewardsIndex = INT32_MAX;
    const platform::json::Value promotions = ParseDocument(Main + "PromotionsParametersConfig.json");
    for (const auto& [id, promotion] : promotions.Members()) {
        if (promotion.Find("type")->AsString() == "DelayedRewards") {
            delayedRewardsIndex = std::min(delayedRewardsIndex,
                                           static_cast<std::int32_t>(promotion.Find("level")->AsInt64()) - 1);
        }
    }
    const std::map<std::string, std::int32_t> gated{
        {"JettonsShopConfig.json", unlockIndex("JettonsShop")},
        {"StorageMiniGameConfig.json", std::min(unlockIndex("MiniGameLeft"), unlockIndex("MiniGameRight"))},
        {"PromotionDelayedRewardsContentConfig.json", delayedRewardsIndex},
    };
    // The level-keyed tables above, and the ruby pass's worth of each reward, which hands nothing.
    const std::set<std::string> levelKeyed{"ChestsConfig.json",
                                           "ShaftActivationChestRewardsConfig.json",
                                           "ZonesConfig.default.json",
                                           "RewardFromRockFillConfig.json",
                                           "PortalRewardConfig.json",
                                           "RubyPromotionContentConfig.json",
                                           "RubyPromotionRewardValuesConfig.json"};
    const std::filesystem::path directory =
        std::filesystem::path(TOBRINS_SOURCE_DIR) / "content" / "configs" / Main;
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        const std::string name = file.path().filename().string();
        if (file.path().extension() != ".json" || levelKeyed.contains(name)) {
            continue;
        }
        std::set<std::string> ids;
        CollectIds(ParseDocument(Main + name), chestIds, ids);
        const auto gate = gated.find(name);
        offer(ids, gate != gated.end() ? gate->second : 0);
    }
    return first;
}

// A chest's contents list its random cards and its guaranteed ones by rarity; an opening draws
// them from the cards unlocked by then. So wherever a chest first comes, some unlocked card has a
// rarity it can draw, and a card of every guaranteed rarity is unlocked. A chest nothing hands out
// yet must at least be whole once every level's cards are.
TEST(CardUnlockDocumentsTest, EveryMainChestCanDrawItsListedCardsWhereItIsFirstOpened) {
    const auto cards = ReadPackDocument<CardsConfig>(Main + "CardsConfig.json");
    const auto chests = ReadPackDocument<ChestsConfig>(Main + "ChestsConfig.json");
    const auto portals = ReadCheckedDocument<PortalRewardConfig>(Main + "PortalRewardConfig.json");
    const auto levels = static_cast<std::int32_t>(ParseDocument(Main + "ZonesConfig.default.json").Size());
    ASSERT_GT(levels, 0);
    std::set<std::string> chestIds;
    for (const auto& [id, chest] : chests) {
        chestIds.insert(id);
    }
    const std::map<std::string, std::int32_t> firstLevels = MainChestFirstLevels(chestIds);
    ASSERT_TRUE(firstLevels.contains("wooden_chest"));
    EXPECT_EQ(firstLevels.at("wooden_chest"), 0) << "the first level hands out chests";

    for (const auto& [id, chest] : chests) {
        const auto found = firstLevels.find(id);
        const std::int32_t levelIndex = found != firstLevels.end() ? found->second : levels - 1;
        SCOPED_TRACE(id + " at level index " + std::to_string(levelIndex));
        std::set<RarityType> unlockedRarities;
        for (const std::string& card : MainCardsUnlockedAt(*portals, levelIndex)) {
            if (const CardConfig* config = cards.GetCard(card)) {
                unlockedRarities.insert(config->Rarity);
            }
        }
        EXPECT_TRUE(std::any_of(chest.RarityWeights.begin(), chest.RarityWeights.end(),
                                [&](const auto& weight) {
                                    return unlockedRarities.contains(weight.first) &&
                                           MayBePositive(weight.second);
                                }))
            << "no unlocked card has a rarity the chest's random cards can take";
        for (const auto& [rarity, count] : chest.GuaranteedCards) {
            if (MayBePositive(count)) {
                EXPECT_TRUE(unlockedRarities.contains(rarity))
                    << "its guaranteed " << EnumName::Of(rarity) << " card has no card to be";
            }
        }
    }
}

// The first level's own shafts: the first one can be automated there, so its card is unlocked
// from the start.
TEST(CardUnlockDocumentsTest, TheFirstShaftsCardIsUnlockedFromTheStart) {
    const auto portals = ReadCheckedDocument<PortalRewardConfig>(Main + "PortalRewardConfig.json");
    const auto requirements = ReadCheckedDocument<ShaftAutomateRequirementsConfig>(
        Main + "ShaftAutomateRequirementsConfig.default.json");
    const auto cards = ReadPackDocument<CardsConfig>(Main + "CardsConfig.json");
    ASSERT_FALSE(requirements->at(common::ShaftType::First).empty());
    const RarityType asked = requirements->at(common::ShaftType::First).front().Rarity;
    const std::set<std::string> fromTheStart = MainCardsUnlockedAt(*portals, 0);
    EXPECT_TRUE(std::any_of(fromTheStart.begin(), fromTheStart.end(), [&](const std::string& id) {
        const CardConfig* card = cards.GetCard(id);
        return card != nullptr && card->Type == common::CardType::FirstShaftManager && card->Rarity == asked;
    }));
}

}  // namespace tobrins::config::cardunlockdocumentstest
