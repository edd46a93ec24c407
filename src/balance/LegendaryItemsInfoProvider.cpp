/*
 * Joins the player's legendary item records with their configs to answer for bonuses, upgrade
 * costs, portraits and bonus texts. Lookups go through accessors that check the collaborator
 * pointers, and nothing is cached, so answers follow the current records and configs. Upgrade
 * figures come from GetUpgrade, which both the availability check and the portraits use. Some
 * const calls still write to the player's records, because GetItemData adds an item that is not
 * there yet.
 */
#include "balance/LegendaryItemsInfoProvider.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "balance/IItemsAndMagicConfigs.h"
#include "balance/ItemPortraitViewData.h"
#include "common/FloatExtensions.h"
#include "common/Locale.h"
#include "config/ItemsUnlockConfig.h"
#include "config/LegendaryItemConfig.h"
#include "config/LegendaryItemsConfig.h"
#include "config/ParametersConfig.h"
#include "userdata/ILegendaryItemsResourceProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"
#include "userdata/LegendaryItemResource.h"

namespace tobrins::balance {

namespace {

// Turns a null collaborator, as left by the protected default constructor, into a std::logic_error
// naming what was asked for, instead of a null dereference.
template <typename T>
T& Required(T* collaborator, const char* what) {
    if (collaborator == nullptr) {
        throw std::logic_error(std::string("LegendaryItemsInfoProvider: a stand-in was asked for ") + what);
    }
    return *collaborator;
}

}  // namespace

LegendaryItemsInfoProvider::LegendaryItemsInfoProvider(
    userdata::ILegendaryItemsResourceProvider& legendaryItems,
    userdata::IMysteryPageResourceProvider& mysteryPages, const IItemsAndMagicConfigs& configs,
    const config::ParametersConfig& parameters)
    : legendaryItems_(&legendaryItems),
      mysteryPages_(&mysteryPages),
      configs_(&configs),
      parameters_(&parameters) {}

userdata::ILegendaryItemsResourceProvider& LegendaryItemsInfoProvider::LegendaryItems() const {
    return Required(legendaryItems_, "the legendary items");
}

userdata::IMysteryPageResourceProvider& LegendaryItemsInfoProvider::MysteryPages() const {
    return Required(mysteryPages_, "the mystery pages");
}

const IItemsAndMagicConfigs& LegendaryItemsInfoProvider::Configs() const {
    return Required(configs_, "the configs");
}

const config::ParametersConfig& LegendaryItemsInfoProvider::Parameters() const {
    return Required(parameters_, "the mode's parameters");
}

float LegendaryItemsInfoProvider::GetBonus(common::LegendaryItemType type) const {
    const auto& items = LegendaryItems().LegendaryItemsContainer().Items();
    // Searches with find rather than GetItemSafe, which would add the item. A missing item counts
    // as level -1, so its bonus is whatever the config gives for that level.
    const auto found = items.find(type);
    const std::int32_t level = found != items.end() ? static_cast<std::int32_t>(found->second.Level) : -1;
    return Configs().LegendaryItemsConfig().GetSafe(type).GetLevelSafe(level).Bonus;
}

LegendaryItemsInfoProvider::LegendaryItemInfo LegendaryItemsInfoProvider::GetItemData(
    common::LegendaryItemType type) const {
    return {&LegendaryItems().LegendaryItemsContainer().GetItemSafe(type),
            &Configs().LegendaryItemsConfig().GetSafe(type)};
}

// Prices the step from the current level to the next one. A locked item below level 0 is treated
// as level 0, so it gets the level 1 price and rewards, but its state keeps IsUpgradable false.
LegendaryItemUpgradeInfo LegendaryItemsInfoProvider::GetUpgrade(
    const userdata::LegendaryItemResource& item, const config::LegendaryItemConfig& config) const {
    const std::int32_t level = std::max<std::int32_t>(item.Level, 0);
    // At the top level the price and the page count are both zero, so the page comparison alone
    // would pass; the default false of IsUpgradable is what refuses the upgrade.
    if (level >= config.MaxLevel()) {
        return {};
    }
    const config::LegendaryItemLevelConfig& next = config.GetLevelSafe(level + 1);
    LegendaryItemUpgradeInfo upgrade;
    upgrade.IsUpgradable = item.State() == userdata::LockingState::Found;
    upgrade.MysteryPagesCurrent = MysteryPages().MysteryPageReadOnly().Value();
    upgrade.MysteryPagesPrice = next.PriceMysteryPages;
    upgrade.RewardMagicPoints = next.RewardMagicPoints;
    upgrade.HiddenMagicPoints = next.HiddenMagicPoints;
    return upgrade;
}

bool LegendaryItemsInfoProvider::IsUpgradeAvailable() const {
    const config::LegendaryItemsConfig& configs = Configs().LegendaryItemsConfig();
    // Walks the player's records, not the config, so items the player has no record of are skipped
    // and none is added during the loop.
    for (const auto& [type, item] : LegendaryItems().LegendaryItemsContainer().Items()) {
        if (GetUpgrade(item, configs.GetSafe(type)).IsUpgradeAvailable()) {
            return true;
        }
    }
    return false;
}

bool LegendaryItemsInfoProvider::IsNewMarkerVisible(const userdata::LegendaryItemResource& item) {
    return !item.IsInfoShowed && item.Level == 0;
}

PortraitViewData LegendaryItemsInfoProvider::GetViewModel(common::LegendaryItemType type) const {
    const LegendaryItemInfo info = GetItemData(type);
    const LegendaryItemUpgradeInfo upgrade = GetUpgrade(info);
    std::int32_t unlockLevel = 0;
    // The first entry that lists the item decides the unlock level; later entries naming it again
    // are ignored.
    for (const config::ItemUnlockConfig& entry : Configs().ItemsUnlockConfig().Entries) {
        if (std::find(entry.LegendaryItems.begin(), entry.LegendaryItems.end(), type) !=
            entry.LegendaryItems.end()) {
            unlockLevel = entry.Level;
            break;
        }
    }
    // For an item at its top level both page amounts are zero here, since GetUpgrade returned its
    // empty result.
    return ItemPortraitViewData(info, unlockLevel, IsNewMarkerVisible(*info.Item),
                                upgrade.MysteryPagesCurrent, upgrade.MysteryPagesPrice);
}

std::vector<std::pair<common::LegendaryItemType, PortraitViewData>>
LegendaryItemsInfoProvider::GetAllViewModels() const {
    std::vector<std::pair<common::LegendaryItemType, PortraitViewData>> models;
    // Goes by the config, so items the player lacks get a portrait too. GetViewModel adds those to
    // the player's records, a container other than the one being looped over.
    for (const auto& entry : Configs().LegendaryItemsConfig()) {
        models.emplace_back(entry.first, GetViewModel(entry.first));
    }
    return models;
}

void LegendaryItemsInfoProvider::SetInfoShowed(common::LegendaryItemType type) const {
    LegendaryItems().LegendaryItemsContainer().SetInfoShowed(type);
}

void LegendaryItemsInfoProvider::GetItemBonusInfo(const userdata::LegendaryItemResource& item,
                                                  const config::LegendaryItemConfig& config,
                                                  std::string& prevStat, std::string& currentStat,
                                                  std::string& nextStat) const {
    // Clamped first, so a locked item at -1 shows the same three texts as one at level 0: those
    // for levels -1, 0 and 1. No check against the top level is made here; GetLevelSafe receives
    // level + 1 as it is.
    const std::int32_t level = std::max<std::int32_t>(item.Level, 0);
    prevStat = GetBonusString(level - 1, config);
    currentStat = GetBonusString(level, config);
    nextStat = GetBonusString(level + 1, config);
}

std::string LegendaryItemsInfoProvider::GetBonusString(std::int32_t level,
                                                       const config::LegendaryItemConfig& config) const {
    const float bonus = config.GetLevelSafe(level).Bonus;
    std::string number;
    // The item type decides how the raw bonus becomes a number. Critical damage is shown as a
    // total: a bonus of 0.5 with a base of 2 formats 2.5. Generator speed goes through ToPercent,
    // and other types are formatted unchanged.
    switch (config.Type) {
        case common::LegendaryItemType::CriticalHitDamageBonus:
            number = common::FloatExtensions::ToReadable(bonus + Parameters().CriticalDamage);
            break;
        case common::LegendaryItemType::GeneratorSpeed:
            number = std::to_string(common::FloatExtensions::ToPercent(bonus));
            break;
        default:
            number = common::FloatExtensions::ToReadable(bonus);
            break;
    }
    // The locale is looked up at each call, so texts made before it exists stay bare numbers until
    // they are asked for again.
    if (const common::Locale* locale = common::Locale::Instance()) {
        return locale->GetLocale(config.ParameterFormattingToken(), {number});
    }
    return number;
}

}  // namespace tobrins::balance
