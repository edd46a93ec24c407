#pragma once

#include "balance/PortraitViewData.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/RareItemType.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::config {
struct RareItemConfig;
}  // namespace tobrins::config
namespace tobrins::userdata {
class ICrystalResourceProvider;
class IRareItemsResourceProvider;
class RareItemResource;
class ResourceBase;
}  // namespace tobrins::userdata

namespace tobrins::balance {

class IItemsAndMagicConfigs;

// What the next upgrade of a rare item costs and gives; all zero, not upgradable, at the top level.
struct RareItemUpgradeInfo {
    bool IsUpgradable = false;
    platform::numeric::BigInteger ScrollsCurrent;
    platform::numeric::BigInteger ScrollsPrice;
    platform::numeric::BigInteger CrystalsCurrent;
    platform::numeric::BigInteger CrystalsPrice;
    platform::numeric::BigInteger RewardMagicPoints;
    platform::numeric::BigInteger HiddenMagicPoints;

    bool IsEnoughScrollsForUpgrade() const { return ScrollsCurrent >= ScrollsPrice; }
    bool IsEnoughCrystalsForUpgrade() const { return CrystalsCurrent >= CrystalsPrice; }
    bool IsUpgradeAvailable() const {
        return IsUpgradable && IsEnoughScrollsForUpgrade() && IsEnoughCrystalsForUpgrade();
    }

    friend bool operator==(const RareItemUpgradeInfo&, const RareItemUpgradeInfo&) = default;
};

// The player's rare items with their configs: bonuses, upgrade costs and what is missing for one.
//
// GetBonus is virtual so that a feature's tests can stand in their own bonuses; such a stand-in is
// made with the protected constructor and has no collaborators, so it must not be asked for
// anything else (that throws std::logic_error).
class RareItemsInfoProvider {
public:
    // The player's item and its config; both live as long as the records and configs they are in.
    struct RareItemInfo {
        userdata::RareItemResource* Item = nullptr;
        const config::RareItemConfig* Config = nullptr;
    };
    // Each resource short for an upgrade, with the amount missing.
    using AbsentResources = std::vector<std::pair<userdata::ResourceBase*, platform::numeric::BigInteger>>;

    RareItemsInfoProvider(userdata::IRareItemsResourceProvider& rareItems,
                          const IItemsAndMagicConfigs& configs, userdata::ICrystalResourceProvider& crystals,
                          userdata::IUserDataProxy<userdata::GlobalResourcesData>& globalResources);
    virtual ~RareItemsInfoProvider() = default;
    RareItemsInfoProvider(const RareItemsInfoProvider&) = delete;
    RareItemsInfoProvider& operator=(const RareItemsInfoProvider&) = delete;

    // The bonus of the item's config level at the player's level of it. Read without touching the
    // record, so an item the player has never had is not added by asking.
    virtual float GetBonus(common::RareItemType type) const;

    // The item (added, locked, when the player has none yet) and its config.
    RareItemInfo GetItemData(common::RareItemType type) const;
    // Every item in the player's container, in its order.
    std::vector<RareItemInfo> GetAllItemsData() const;
    RareItemUpgradeInfo GetUpgradeInfo(const userdata::RareItemResource& item,
                                       const config::RareItemConfig& config) const;
    RareItemUpgradeInfo GetUpgradeInfo(const RareItemInfo& info) const {
        return GetUpgradeInfo(*info.Item, *info.Config);
    }
    // The scrolls and crystals the next upgrade still needs, scrolls first; empty when none are short.
    AbsentResources GetAbsentResourcesForRareItemUpgrade(common::RareItemType type) const;

    // Some item is upgradable and has the scrolls for it.
    bool IsUpgradableAndEnoughScrolls() const;
    // Some item is upgradable and has the scrolls and the crystals for it.
    bool IsUpgradableAndEnoughScrollsAndEnoughCristalls() const;
    // The info was not shown yet and the item has just been found (level 1).
    static bool IsNewMarkerVisible(const userdata::RareItemResource& item);
    void SetInfoShowed(common::RareItemType type) const;
    // The item's portrait as the player holds it, unlock level from the items unlock config (0 when
    // no entry names it); an item the player has none of yet is added, locked.
    PortraitViewData GetViewModel(common::RareItemType type) const;
    // Every item of the rare items config, in config order, with its portrait.
    virtual std::vector<std::pair<common::RareItemType, PortraitViewData>> GetAllViewModels() const;
    // The bonus texts at the item's level - 1, its level and its level + 1 (level taken as at least 0).
    void GetItemBonusInfo(const userdata::RareItemResource& item, const config::RareItemConfig& config,
                          std::string& prevStat, std::string& currentStat, std::string& nextStat) const;
    // The bonus at the level in the item's parameter format; the bare number before a string table is
    // loaded.
    static std::string GetBonusString(std::int32_t level, const config::RareItemConfig& config);
    // The rare items of the closest entry to unlock.
    std::vector<common::RareItemType> GetClosestRareItemsToUnlock() const;

protected:
    RareItemsInfoProvider() = default;

private:
    userdata::IRareItemsResourceProvider& RareItems() const;
    const IItemsAndMagicConfigs& Configs() const;
    userdata::ICrystalResourceProvider& Crystals() const;
    userdata::IUserDataProxy<userdata::GlobalResourcesData>& GlobalResources() const;

    userdata::IRareItemsResourceProvider* rareItems_ = nullptr;
    const IItemsAndMagicConfigs* configs_ = nullptr;
    userdata::ICrystalResourceProvider* crystals_ = nullptr;
    userdata::IUserDataProxy<userdata::GlobalResourcesData>* globalResources_ = nullptr;
};

}  // namespace tobrins::balance
