#pragma once

#include "balance/PortraitViewData.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/LegendaryItemType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {
struct LegendaryItemConfig;
struct ParametersConfig;
}  // namespace tobrins::config
namespace tobrins::userdata {
class ILegendaryItemsResourceProvider;
class IMysteryPageResourceProvider;
class LegendaryItemResource;
}  // namespace tobrins::userdata

namespace tobrins::balance {

class IItemsAndMagicConfigs;

// What the next upgrade of a legendary item costs and gives; all zero, not upgradable, at the top
// level.
struct LegendaryItemUpgradeInfo {
    bool IsUpgradable = false;
    platform::numeric::BigInteger MysteryPagesCurrent;
    platform::numeric::BigInteger MysteryPagesPrice;
    platform::numeric::BigInteger RewardMagicPoints;
    platform::numeric::BigInteger HiddenMagicPoints;

    bool IsUpgradeAvailable() const { return IsUpgradable && MysteryPagesCurrent >= MysteryPagesPrice; }

    friend bool operator==(const LegendaryItemUpgradeInfo&, const LegendaryItemUpgradeInfo&) = default;
};

// The player's legendary items with their configs: bonuses and upgrade costs.
//
// GetBonus is virtual so that a feature's tests can stand in their own bonuses; such a stand-in is
// made with the protected constructor and has no collaborators, so it must not be asked for
// anything else (that throws std::logic_error).
class LegendaryItemsInfoProvider {
public:
    // The player's item and its config; both live as long as the records and configs they are in.
    struct LegendaryItemInfo {
        userdata::LegendaryItemResource* Item = nullptr;
        const config::LegendaryItemConfig* Config = nullptr;
    };

    LegendaryItemsInfoProvider(userdata::ILegendaryItemsResourceProvider& legendaryItems,
                               userdata::IMysteryPageResourceProvider& mysteryPages,
                               const IItemsAndMagicConfigs& configs,
                               const config::ParametersConfig& parameters);
    virtual ~LegendaryItemsInfoProvider() = default;
    LegendaryItemsInfoProvider(const LegendaryItemsInfoProvider&) = delete;
    LegendaryItemsInfoProvider& operator=(const LegendaryItemsInfoProvider&) = delete;

    // The bonus of the item's config level at the player's level of it; an item the player has
    // never had reads as locked and is not added by asking.
    virtual float GetBonus(common::LegendaryItemType type) const;

    // The item (added, locked, when the player has none yet) and its config.
    LegendaryItemInfo GetItemData(common::LegendaryItemType type) const;
    LegendaryItemUpgradeInfo GetUpgrade(const userdata::LegendaryItemResource& item,
                                        const config::LegendaryItemConfig& config) const;
    LegendaryItemUpgradeInfo GetUpgrade(const LegendaryItemInfo& info) const {
        return GetUpgrade(*info.Item, *info.Config);
    }
    // Some item of the player can be upgraded now.
    bool IsUpgradeAvailable() const;
    // The info was not shown yet and the item is unlocked but not upgraded (level 0).
    static bool IsNewMarkerVisible(const userdata::LegendaryItemResource& item);
    void SetInfoShowed(common::LegendaryItemType type) const;
    // The item's portrait as the player holds it, unlock level from the items unlock config (0 when
    // no entry names it); an item the player has none of yet is added, locked.
    PortraitViewData GetViewModel(common::LegendaryItemType type) const;
    // Every item of the legendary items config, in config order, with its portrait.
    virtual std::vector<std::pair<common::LegendaryItemType, PortraitViewData>> GetAllViewModels() const;
    // The bonus texts at the item's level - 1, its level and its level + 1 (level taken as at least 0).
    void GetItemBonusInfo(const userdata::LegendaryItemResource& item,
                          const config::LegendaryItemConfig& config, std::string& prevStat,
                          std::string& currentStat, std::string& nextStat) const;
    // The bonus at the level in the item's parameter format (the critical damage with the mode's base
    // added); the bare number before a string table is loaded.
    std::string GetBonusString(std::int32_t level, const config::LegendaryItemConfig& config) const;

protected:
    LegendaryItemsInfoProvider() = default;

private:
    userdata::ILegendaryItemsResourceProvider& LegendaryItems() const;
    userdata::IMysteryPageResourceProvider& MysteryPages() const;
    const IItemsAndMagicConfigs& Configs() const;
    const config::ParametersConfig& Parameters() const;

    userdata::ILegendaryItemsResourceProvider* legendaryItems_ = nullptr;
    userdata::IMysteryPageResourceProvider* mysteryPages_ = nullptr;
    const IItemsAndMagicConfigs* configs_ = nullptr;
    const config::ParametersConfig* parameters_ = nullptr;
};

}  // namespace tobrins::balance
