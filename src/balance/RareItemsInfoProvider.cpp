/*
 * Joins the player's rare item records with their configs to answer questions about bonuses,
 * upgrade costs, shortages and portraits. Upgrade questions pair a record with its config and pass
 * through GetUpgradeInfo, the one place that decides what the next level costs. The four
 * collaborators are kept as pointers and reached through accessors that throw when one is null. No
 * answer is cached here, so each call reads the records and configs again.
 */
#include "balance/RareItemsInfoProvider.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "balance/IItemsAndMagicConfigs.h"
#include "balance/ItemPortraitViewData.h"
#include "common/FloatExtensions.h"
#include "common/IntExtensions.h"
#include "common/Locale.h"
#include "config/ItemsUnlockConfig.h"
#include "config/RareItemConfig.h"
#include "config/RareItemsConfig.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/RareItemResource.h"

namespace tobrins::balance {

using platform::numeric::BigInteger;

namespace {

// Turns a collaborator pointer into a reference or throws, naming what was asked for. T is deduced
// with its constness, so the const configs pass through the same template as the others.
template <typename T>
T& Required(T* collaborator, const char* what) {
    if (collaborator == nullptr) {
        throw std::logic_error(std::string("RareItemsInfoProvider: a stand-in was asked for ") + what);
    }
    return *collaborator;
}

}  // namespace

RareItemsInfoProvider::RareItemsInfoProvider(
    userdata::IRareItemsResourceProvider& rareItems, const IItemsAndMagicConfigs& configs,
    userdata::ICrystalResourceProvider& crystals,
    userdata::IUserDataProxy<userdata::GlobalResourcesData>& globalResources)
    : rareItems_(&rareItems), configs_(&configs), crystals_(&crystals), globalResources_(&globalResources) {}

userdata::IRareItemsResourceProvider& RareItemsInfoProvider::RareItems() const {
    return Required(rareItems_, "the rare items");
}

const IItemsAndMagicConfigs& RareItemsInfoProvider::Configs() const {
    return Required(configs_, "the configs");
}

userdata::ICrystalResourceProvider& RareItemsInfoProvider::Crystals() const {
    return Required(crystals_, "the crystals");
}

userdata::IUserDataProxy<userdata::GlobalResourcesData>& RareItemsInfoProvider::GlobalResources() const {
    return Required(globalResources_, "the global resources");
}

float RareItemsInfoProvider::GetBonus(common::RareItemType type) const {
    const auto& items = GlobalResources().ReadOnly().RareItems.Items();
    const auto found = items.find(type);
    // An absent item reads as the locked one the container would make for it.
    const std::int32_t level = found != items.end() ? static_cast<std::int32_t>(found->second.Level) : -1;
    // The level goes in as it is, -1 included, while GetUpgradeInfo first raises a negative level
    // to 0.
    return Configs().RareItemsConfig().GetSafe(type).GetLevelSafe(level).Bonus;
}

// The method is const for the provider only: the item pointer it hands out is writable, and
// TryUpgradeRareItem changes the record through it.
RareItemsInfoProvider::RareItemInfo RareItemsInfoProvider::GetItemData(common::RareItemType type) const {
    return {&RareItems().RareItemsContainer().GetItemSafe(type), &Configs().RareItemsConfig().GetSafe(type)};
}

std::vector<RareItemsInfoProvider::RareItemInfo> RareItemsInfoProvider::GetAllItemsData() const {
    std::vector<RareItemInfo> all;
    const config::RareItemsConfig& configs = Configs().RareItemsConfig();
    // Walks the player's container and not the config, so an item without a record does not
    // appear. The reference in the loop matters, since the address of the stored item is handed
    // out.
    for (auto& [type, item] : RareItems().RareItemsContainer().Items()) {
        all.push_back({&item, &configs.GetSafe(type)});
    }
    return all;
}

RareItemUpgradeInfo RareItemsInfoProvider::GetUpgradeInfo(const userdata::RareItemResource& item,
                                                          const config::RareItemConfig& config) const {
    // A locked item may stand at -1; counted as 0, it is priced as a step to level 1. It still
    // cannot be upgraded, because its state is not Found.
    const std::int32_t level = std::max<std::int32_t>(item.Level, 0);
    // With a top level of 10, level 9 is priced by the entry of level 10, while level 10 gets the
    // empty info, whose zero prices count as affordable but whose IsUpgradable is false.
    if (level >= config.MaxLevel()) {
        return {};
    }
    const config::RareItemLevelConfig& next = config.GetLevelSafe(level + 1);
    RareItemUpgradeInfo upgrade;
    upgrade.IsUpgradable = item.State() == userdata::LockingState::Found;
    upgrade.ScrollsCurrent = item.ScrollCount();
    upgrade.ScrollsPrice = next.PriceScrolls;
    upgrade.CrystalsCurrent = Crystals().CrystalReadOnly().Value();
    upgrade.CrystalsPrice = next.PriceCrystals;
    upgrade.RewardMagicPoints = next.RewardMagicPoints;
    upgrade.HiddenMagicPoints = next.HiddenMagicPoints;
    return upgrade;
}

RareItemsInfoProvider::AbsentResources RareItemsInfoProvider::GetAbsentResourcesForRareItemUpgrade(
    common::RareItemType type) const {
    const RareItemUpgradeInfo upgrade = GetUpgradeInfo(GetItemData(type));
    AbsentResources absent;
    // Write access is taken because the result holds pointers to the resources themselves, which
    // callers can change.
    userdata::GlobalResourcesData& resources = GlobalResources().ReadWrite();
    // Only a shortage is listed, so the amounts are above zero: with 30 scrolls against a price of
    // 50 the entry says 20. At the top level prices and holdings are both 0, which leaves the list
    // empty.
    if (!upgrade.IsEnoughScrollsForUpgrade()) {
        absent.emplace_back(&resources.RareItems.GetItemSafe(type),
                            upgrade.ScrollsPrice - upgrade.ScrollsCurrent);
    }
    if (!upgrade.IsEnoughCrystalsForUpgrade()) {
        absent.emplace_back(&resources.Crystals, upgrade.CrystalsPrice - upgrade.CrystalsCurrent);
    }
    return absent;
}

bool RareItemsInfoProvider::IsUpgradableAndEnoughScrolls() const {
    for (const RareItemInfo& info : GetAllItemsData()) {
        const RareItemUpgradeInfo upgrade = GetUpgradeInfo(info);
        // IsUpgradable has to be tested as well: an item at its top level has 0 scrolls against a
        // price of 0 and would otherwise count.
        if (upgrade.IsUpgradable && upgrade.IsEnoughScrollsForUpgrade()) {
            return true;
        }
    }
    return false;
}

bool RareItemsInfoProvider::IsUpgradableAndEnoughScrollsAndEnoughCristalls() const {
    for (const RareItemInfo& info : GetAllItemsData()) {
        if (GetUpgradeInfo(info).IsUpgradeAvailable()) {
            return true;
        }
    }
    return false;
}

// The marker belongs to level 1 alone, so raising the item to level 2 ends it even if the info was
// never shown.
bool RareItemsInfoProvider::IsNewMarkerVisible(const userdata::RareItemResource& item) {
    return !item.IsInfoShowed && item.Level == 1;
}

PortraitViewData RareItemsInfoProvider::GetViewModel(common::RareItemType type) const {
    const RareItemInfo info = GetItemData(type);
    const RareItemUpgradeInfo upgrade = GetUpgradeInfo(info);
    std::int32_t unlockLevel = 0;
    // The first entry that names the item decides its unlock level; later entries naming it again
    // are not looked at.
    for (const config::ItemUnlockConfig& entry : Configs().ItemsUnlockConfig().Entries) {
        if (std::find(entry.RareItems.begin(), entry.RareItems.end(), type) != entry.RareItems.end()) {
            unlockLevel = entry.Level;
            break;
        }
    }
    return ItemPortraitViewData(info, unlockLevel, IsNewMarkerVisible(*info.Item), upgrade.ScrollsCurrent,
                                upgrade.ScrollsPrice);
}

std::vector<std::pair<common::RareItemType, PortraitViewData>> RareItemsInfoProvider::GetAllViewModels()
    const {
    std::vector<std::pair<common::RareItemType, PortraitViewData>> models;
    // Driven by the config, so items the player has never had get a portrait too; GetViewModel
    // adds their records on the way.
    for (const auto& entry : Configs().RareItemsConfig()) {
        models.emplace_back(entry.first, GetViewModel(entry.first));
    }
    return models;
}

void RareItemsInfoProvider::SetInfoShowed(common::RareItemType type) const {
    RareItems().RareItemsContainer().SetInfoShowed(type);
}

void RareItemsInfoProvider::GetItemBonusInfo(const userdata::RareItemResource& item,
                                             const config::RareItemConfig& config, std::string& prevStat,
                                             std::string& currentStat, std::string& nextStat) const {
    // At level 0 the three texts are for levels -1, 0 and 1, and at the top level the last one
    // asks for a level above it. GetLevelSafe is therefore called with levels outside the config's
    // range.
    const std::int32_t level = std::max<std::int32_t>(item.Level, 0);
    prevStat = GetBonusString(level - 1, config);
    currentStat = GetBonusString(level, config);
    nextStat = GetBonusString(level + 1, config);
}

std::string RareItemsInfoProvider::GetBonusString(std::int32_t level, const config::RareItemConfig& config) {
    const float bonus = config.GetLevelSafe(level).Bonus;
    std::string number;
    switch (config.Type) {
        case common::RareItemType::ObstacleReward:
            // The stored bonus is the part on top of the normal reward, shown as a whole factor:
            // 0.25 is formatted as 1.25.
            number = common::FloatExtensions::ToReadable(bonus + 1.0f);
            break;
        case common::RareItemType::CriticalHitChance:
            // Formatted as a whole number after ToPercent, unlike the other kinds, which keep the
            // fraction.
            number = common::IntExtensions::ToReadable(common::FloatExtensions::ToPercent(bonus));
            break;
        default:
            number = common::FloatExtensions::ToReadable(bonus);
            break;
    }
    if (const common::Locale* locale = common::Locale::Instance()) {
        return locale->GetLocale(config.ParameterFormattingToken(), {number});
    }
    return number;
}

std::vector<common::RareItemType> RareItemsInfoProvider::GetClosestRareItemsToUnlock() const {
    return Configs().ItemsUnlockConfig().GetClosestToUnlock().RareItems;
}

}  // namespace tobrins::balance
