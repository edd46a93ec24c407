#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "balance/IRandomScrollsFormulaInfo.h"
#include "balance/KeptFormula.h"
#include "common/RareItemType.h"
#include "common/WeightedBag.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "userdata/GlobalResourcesData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::config {
struct RareItemConfig;
}  // namespace tobrins::config

namespace tobrins::balance {

class IItemsAndMagicConfigs;
class RareItemsInfoProvider;

// Splits a number of scrolls won into scrolls of rare item types. Each scroll is drawn by weight,
// each type's weight coming from its scroll formula, which sees how often the type was given in
// the recent history of payouts; every draw joins that history. The formulas and the history's
// bound follow the configs as they are reloaded.
class ScrollsInfoProvider {
public:
    using TypedScrolls = platform::json::OrderedMap<common::RareItemType, platform::numeric::BigInteger>;

    // The random numbers default to a generator of the provider's own.
    ScrollsInfoProvider(const IRandomScrollsFormulaInfo& formulas, const IItemsAndMagicConfigs& configs,
                        const RareItemsInfoProvider& rareItems,
                        userdata::IUserDataProxy<userdata::GlobalResourcesData>& globalResources,
                        common::WeightedBag<common::RareItemType>::UniformSource random = {});
    ScrollsInfoProvider(const ScrollsInfoProvider&) = delete;
    ScrollsInfoProvider& operator=(const ScrollsInfoProvider&) = delete;

    // Among the items the player has unlocked, in the order drawn. Fewer scrolls, or none, come
    // back when every weight is 0. A negative count gives none; a count beyond 32 bits is refused
    // with an error.
    TypedScrolls GetTypedScrolls(const platform::numeric::BigInteger& scrolls);
    // The same among every item of the player, locked ones included.
    TypedScrolls GetTypedScrollsForce(const platform::numeric::BigInteger& scrolls);
    // When no unlocked item takes any scroll, the closest items to unlock are unlocked first.
    TypedScrolls GetTypedScrollsWithSoftUnlock(const platform::numeric::BigInteger& scrolls);
    // One draw among the configs, added to the history; Undefined, with nothing changed, when every
    // weight is 0. Scroll formula errors reach the caller.
    common::RareItemType GetNextRareItemType(const std::vector<const config::RareItemConfig*>& foundItems);

private:
    TypedScrolls Draw(const platform::numeric::BigInteger& scrolls, bool includeLocked);
    const IRandomScrollsFormulaInfo::ScrollsFunction& FormulaOf(const config::RareItemConfig& config);

    const IRandomScrollsFormulaInfo& formulas_;
    const IItemsAndMagicConfigs& configs_;
    const RareItemsInfoProvider& rareItems_;
    userdata::IUserDataProxy<userdata::GlobalResourcesData>& globalResources_;
    common::WeightedBag<common::RareItemType> bag_;
    std::map<common::RareItemType, KeptFormula<IRandomScrollsFormulaInfo::ScrollsFunction>> keptFormulas_;
};

}  // namespace tobrins::balance
