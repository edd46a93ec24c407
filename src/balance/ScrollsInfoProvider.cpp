/*
 * Turns a count of won scrolls into a tally per rare item type by drawing them one at a time. The
 * typed-scroll methods end in Draw, which gathers the candidate configs once and asks
 * GetNextRareItemType for each scroll. A successful draw is added to ScrollsHistory in the global
 * resources before the next one starts, so the draws of one payout already influence each other's
 * weights.
 */
#include "balance/ScrollsInfoProvider.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "balance/IItemsAndMagicConfigs.h"
#include "balance/RareItemsInfoProvider.h"
#include "config/ItemsAndMagicConfig.h"
#include "config/RareItemConfig.h"
#include "platform/log/Logger.h"
#include "userdata/RareItemResource.h"

namespace tobrins::balance {

using platform::numeric::BigInteger;

ScrollsInfoProvider::ScrollsInfoProvider(
    const IRandomScrollsFormulaInfo& formulas, const IItemsAndMagicConfigs& configs,
    const RareItemsInfoProvider& rareItems,
    userdata::IUserDataProxy<userdata::GlobalResourcesData>& globalResources,
    common::WeightedBag<common::RareItemType>::UniformSource random)
    : formulas_(formulas),
      configs_(configs),
      rareItems_(rareItems),
      globalResources_(globalResources),
      bag_(std::move(random)) {}

// Keeps one compiled formula per item type. The current text goes in with each request, so a
// reloaded config with another text is not answered with the old formula.
const IRandomScrollsFormulaInfo::ScrollsFunction& ScrollsInfoProvider::FormulaOf(
    const config::RareItemConfig& config) {
    return keptFormulas_[config.Type].Get(config.RandomScrollFormula, [&] {
        return formulas_.ParseRandomScrollsFormula(config.RandomScrollFormula);
    });
}

common::RareItemType ScrollsInfoProvider::GetNextRareItemType(
    const std::vector<const config::RareItemConfig*>& foundItems) {
    // The bag outlives the call, so weights from an earlier draw, such as those of locked items in
    // a forced payout, must go first or they could be drawn here.
    bag_.Clear();
    const auto& history = globalResources_.ReadOnly().ScrollsHistory;
    const auto foundCount = static_cast<std::int32_t>(foundItems.size());
    for (const config::RareItemConfig* config : foundItems) {
        const auto givenCount = static_cast<float>(history.Count(config->Type));
        const std::int32_t weight = FormulaOf(*config)(givenCount, history.Length(), foundCount);
        bag_.Set(config->Type, static_cast<float>(weight));
    }
    common::RareItemType drawn = common::RareItemType::Undefined;
    // Leaving here keeps the history untouched: the writable record is asked for after a type has
    // been drawn, not before.
    if (!bag_.GetFromBag(drawn)) {
        return common::RareItemType::Undefined;
    }
    // Read at each draw, so a reloaded bound counts at once; a negative configured length, say -5,
    // is taken as 0.
    const std::int32_t maxHistoryLength = std::max(configs_.ItemsAndMagicConfig().MaxScrollsHistoryLength, 0);
    globalResources_.ReadWrite().ScrollsHistory.Add(drawn, maxHistoryLength);
    return drawn;
}

ScrollsInfoProvider::TypedScrolls ScrollsInfoProvider::Draw(const BigInteger& scrolls, bool includeLocked) {
    TypedScrolls typed;
    // The loop below runs once per scroll, so its length is bounded here, before ToInt64;
    // 2147483647 itself still passes.
    if (scrolls > BigInteger(std::numeric_limits<std::int32_t>::max())) {
        platform::log::FeatureLog("Items").Error("{} scrolls are too many to type; none are given",
                                                 scrolls.ToString());
        return typed;
    }
    // Collected before the first draw, so one payout keeps the same candidates and passes the same
    // item count to the formulas throughout.
    std::vector<const config::RareItemConfig*> foundItems;
    for (const RareItemsInfoProvider::RareItemInfo& info : rareItems_.GetAllItemsData()) {
        if (includeLocked || info.Item->State() != userdata::LockingState::Locked) {
            foundItems.push_back(info.Config);
        }
    }
    const std::int64_t count = scrolls.ToInt64();
    for (std::int64_t i = 0; i < count; ++i) {
        const common::RareItemType type = GetNextRareItemType(foundItems);
        if (type != common::RareItemType::Undefined) {
            typed[type] += 1;
        }
    }
    return typed;
}

ScrollsInfoProvider::TypedScrolls ScrollsInfoProvider::GetTypedScrolls(const BigInteger& scrolls) {
    return Draw(scrolls, false);
}

ScrollsInfoProvider::TypedScrolls ScrollsInfoProvider::GetTypedScrollsForce(const BigInteger& scrolls) {
    return Draw(scrolls, true);
}

ScrollsInfoProvider::TypedScrolls ScrollsInfoProvider::GetTypedScrollsWithSoftUnlock(
    const BigInteger& scrolls) {
    TypedScrolls typed = GetTypedScrolls(scrolls);
    if (!typed.empty()) {
        return typed;
    }
    userdata::RareItemsContainer& items = globalResources_.ReadWrite().RareItems;
    for (common::RareItemType type : rareItems_.GetClosestRareItemsToUnlock()) {
        items.TryUnlock(type);
    }
    // Draw collects the candidates again, so items unlocked just now take part in this second
    // attempt. The first attempt drew nothing and therefore left no trace in the history.
    return GetTypedScrolls(scrolls);
}

}  // namespace tobrins::balance
