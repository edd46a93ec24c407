/*
 * Looks up the cards and chests of a level's portal in the portal reward config, and hands out the
 * mystery page given between levels. The card and chest lookups only read the config.
 * GetRegularRewards also reads, and on request writes, the last page level in the persistent user
 * data, so its answer depends on earlier calls.
 */
#include "config/PortalRewardsService.h"

#include "platform/log/Logger.h"
#include "state/SpecificConfigContainer.h"
#include "state/UserDataContainer.h"
#include "userdata/MysteryPageResource.h"

namespace tobrins::config {
namespace {

const platform::log::FeatureLog kLog{"PortalRewards"};

}  // namespace

PortalRewardsService::PortalRewardsService(const state::SpecificConfigContainer& specificConfigContainer,
                                           state::UserDataContainer& userDataContainer)
    : specificConfigContainer_(specificConfigContainer), userDataContainer_(userDataContainer) {}

std::int32_t PortalRewardsService::GetCardUnlockLevel(const std::string& id) const {
    // Read at every call: a reload of the mode replaces the config.
    for (const auto& [level, reward] : specificConfigContainer_.PortalReward) {
        for (const std::string& cardId : reward.CardIds) {
            // The first entry that lists the card wins, in the order the config iterates.
            if (cardId == id) {
                return level;
            }
        }
    }
    platform::log::Logger::Error("Couldn't get unlock level for card CardId:{}", id);
    return 0;
}

std::vector<std::string> PortalRewardsService::GetUnlockCardsByLevel(std::int32_t levelIndex) const {
    const PortalRewardConfig& config = specificConfigContainer_.PortalReward;
    // The config is keyed one above the index: index 4 reads the entry of level 5.
    const auto found = config.find(levelIndex + 1);
    return found == config.end() ? std::vector<std::string>() : found->second.CardIds;
}

std::vector<std::string> PortalRewardsService::GetAllUnlockedCardsByLevel(std::int32_t levelIndex) const {
    const PortalRewardConfig& config = specificConfigContainer_.PortalReward;
    std::vector<std::string> cards;
    // Looks each key up in turn, so the cards come out in ascending level order. With levelIndex 3
    // it reads keys 0 to 3; a key without an entry is skipped, and a negative index gives an empty
    // list.
    for (std::int32_t level = 0; level <= levelIndex; ++level) {
        const auto found = config.find(level);
        if (found != config.end()) {
            cards.insert(cards.end(), found->second.CardIds.begin(), found->second.CardIds.end());
        }
    }
    return cards;
}

std::vector<std::shared_ptr<userdata::ResourceBase>> PortalRewardsService::GetRegularRewards(
    std::int32_t currentLevel, bool isNeedRememberLevel) {
    auto& persistent = userDataContainer_.Persistent();
    // A level at or below the remembered one gives nothing, so a repeated call cannot hand out a
    // second page once the level is stored.
    if (persistent.ReadOnly().LastLevelWithMisterypage() >= currentLevel) {
        return {};
    }
    if (isNeedRememberLevel) {
        // Stored and saved before the minimum level is checked, so the level counts as used even
        // when no page follows.
        persistent.ReadWrite().LastLevelWithMisterypage = currentLevel;
        userDataContainer_.ForceSave();
    }
    // With a minimum of 5, level 4 gets a page because 4 + 1 is not below 5, while level 3 gets
    // none.
    if (currentLevel + 1 < specificConfigContainer_.Parameters.MinLevelForBookInRewardBetweenLevels) {
        return {};
    }
    auto page = std::make_shared<userdata::MysteryPageResource>();
    page->SetValue(platform::numeric::BigInteger(1));
    return {page};
}

std::string PortalRewardsService::GetRewardChestId(std::int32_t levelIndex) const {
    const PortalRewardConfig& config = specificConfigContainer_.PortalReward;
    const auto found = config.find(levelIndex + 1);
    // The emptiness test has to come before front(), which is undefined on an empty vector.
    if (found == config.end() || found->second.ChestIds.empty()) {
        kLog.Error("The portal of level {} has no chest in the portal reward config", levelIndex + 1);
        return {};
    }
    return found->second.ChestIds.front();
}

}  // namespace tobrins::config
