/*
 * Looks up what a level's portal gives and keeps the once-per-level record of the mystery page.
 * The chest and card lookups only read the config, and a missing entry gives an empty result or 0;
 * GetRegularRewards alone writes to the player's record. The configs are held by reference, so
 * they must outlive the service, and nothing read from them is cached.
 */
#include "meta/rewards/PortalRewardsService.h"

#include "config/ParametersConfig.h"
#include "meta/PortalRewardConfig.h"
#include "platform/log/Logger.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/MysteryPageResource.h"

namespace tobrins::meta::rewards {

using meta::PortalRewardConfig;

namespace {

const platform::log::FeatureLog kPortalRewardsServiceLog{"PortalRewards"};

}  // namespace

PortalRewardsService::PortalRewardsService(const meta::PortalRewardConfig& portalRewards,
                                           const config::ParametersConfig& parameters,
                                           userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                           userdata::IUserDataSaving& modeSaving)
    : portalRewards_(portalRewards),
      parameters_(parameters),
      persistent_(persistent),
      modeSaving_(modeSaving) {}

std::int32_t PortalRewardsService::GetCardUnlockLevel(const std::string& id) const {
    // Read at every call: a reload of the mode fills the config anew.
    for (const auto& [level, reward] : portalRewards_) {
        for (const std::string& cardId : reward.CardIds) {
            if (cardId == id) {
                // This is the config key, not a level index: a card listed under key 7 returns 7,
                // which is the portal of index 6.
                return level;
            }
        }
    }
    platform::log::Logger::Error("Couldn't get unlock level for card CardId:{}", id);
    return 0;
}

std::vector<std::string> PortalRewardsService::GetUnlockCardsByLevel(std::int32_t levelIndex) const {
    const PortalRewardConfig& config = portalRewards_;
    const auto found = config.find(levelIndex + 1);
    return found == config.end() ? std::vector<std::string>() : found->second.CardIds;
}

std::vector<std::string> PortalRewardsService::GetAllUnlockedCardsByLevel(std::int32_t levelIndex) const {
    const PortalRewardConfig& config = portalRewards_;
    std::vector<std::string> cards;
    // Keys are used here without the + 1 of the other lookups: index 3 collects keys 0 to 3 and
    // leaves out key 4, the portal of that level itself. Keys absent from the config are skipped.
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
    if (persistent_.ReadOnly().LastLevelWithMisterypage() >= currentLevel) {
        return {};
    }
    // Without this flag the call is a plain query: nothing is recorded, so the same level can
    // return the page again.
    if (isNeedRememberLevel) {
        persistent_.ReadWrite().LastLevelWithMisterypage = currentLevel;
        modeSaving_.ForceSave();
    }
    // The minimum counts levels from 1: with a minimum of 5, index 3 gives nothing and index 4
    // gives the page. The check follows the save, so a level that is too low is still marked.
    if (currentLevel + 1 < parameters_.MinLevelForBookInRewardBetweenLevels) {
        return {};
    }
    auto page = std::make_shared<userdata::MysteryPageResource>();
    page->SetValue(platform::numeric::BigInteger(1));
    return {page};
}

std::string PortalRewardsService::GetRewardChestId(std::int32_t levelIndex) const {
    const PortalRewardConfig& config = portalRewards_;
    const auto found = config.find(levelIndex + 1);
    // The end test has to come first, as found->second may not be read without an entry, and
    // front() needs a list that is not empty.
    if (found == config.end() || found->second.ChestIds.empty()) {
        kPortalRewardsServiceLog.Error("The portal of level {} has no chest in the portal reward config",
                                       levelIndex + 1);
        return {};
    }
    return found->second.ChestIds.front();
}

}  // namespace tobrins::meta::rewards
