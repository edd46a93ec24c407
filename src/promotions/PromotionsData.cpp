/*
 * Answers read-only questions about the saved promotion record: which entries are parents or
 * variants, whether a promotion may still be offered, and whether an auto-promotion has already
 * been counted. The queries read the record through Data() and write nothing back to it. Whether
 * an id is a parent or a variant is not stored in its entry, so the callers pass the configs in
 * and one shared filter looks the id up there.
 */
#include "promotions/PromotionsData.h"

#include "common/CurrentEvent.h"
#include "platform/reflect/InstantiateType.h"
#include "promotions/PromotionContentData.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::promotions {
namespace {

// One equality serves both halves: an entry is copied when its config's IsVariant() equals the
// flag, so false picks the parents and true the variants. The same template takes the active and
// the closed map. Entries are inserted in the order of the source map.
template <typename TMap>
TMap FilterByVariant(const TMap& entries, const IPromotionParametersConfigProvider& configs, bool variants) {
    TMap result;
    const PromotionsParametersConfig& parameters = configs.PromotionParameters();
    for (const auto& [id, entry] : entries) {
        const auto config = parameters.find(id);
        if (config != parameters.end() && config->second.IsVariant() == variants) {
            result.insert_or_assign(id, entry);
        }
    }
    return result;
}

}  // namespace

// The cast to the base copies just the ActivePromotionData part of each entry, so whatever a
// special entry adds to it is absent from the result.
PromotionsData::ActiveMap PromotionsData::ReadOnly::ActiveSpecialPromotionsAsBase() const {
    ActiveMap result;
    for (const auto& [id, entry] : Data().ActiveSpecialPromotions) {
        result.insert_or_assign(id, static_cast<const ActivePromotionData&>(entry));
    }
    return result;
}

PromotionsData::ActiveMap PromotionsData::ReadOnly::GetActiveStandardPromotionsParents(
    const IPromotionParametersConfigProvider& configs) const {
    return FilterByVariant(Data().AllActiveStandardPromotions, configs, false);
}

PromotionsData::ActiveMap PromotionsData::ReadOnly::GetActiveStandardPromotionsVariants(
    const IPromotionParametersConfigProvider& configs) const {
    return FilterByVariant(Data().AllActiveStandardPromotions, configs, true);
}

PromotionsData::ClosedMap PromotionsData::ReadOnly::GetClosedStandardPromotionsParents(
    const IPromotionParametersConfigProvider& configs) const {
    return FilterByVariant(Data().AllClosedStandardPromotions, configs, false);
}

PromotionsData::ClosedMap PromotionsData::ReadOnly::GetClosedStandardPromotionsVariants(
    const IPromotionParametersConfigProvider& configs) const {
    return FilterByVariant(Data().AllClosedStandardPromotions, configs, true);
}

// An id closed at a price type other than Real gives true, as does an id the record has never
// held; priceType has no effect while the id is active.
bool PromotionsData::ReadOnly::PromotionNotInUserData(const std::string& id, PriceType priceType) const {
    if (Data().AllActiveStandardPromotions.contains(id)) {
        return false;
    }
    return !(Data().AllClosedStandardPromotions.contains(id) && priceType == PriceType::Real);
}

// Unlike the standard check, no price type is asked for: a closed entry rules the id out whatever
// it cost.
bool PromotionsData::ReadOnly::MegaPromotionNotInUserData(const std::string& id) const {
    return !Data().ActiveMegaPromotions.contains(id) && !Data().ClosedMegaPromotions.contains(id);
}

bool PromotionsData::ReadOnly::SpecialPromotionNotInUserData(const std::string& id) const {
    return !Data().ActiveSpecialPromotions.contains(id) && !Data().ClosedSpecialPromotions.contains(id);
}

bool PromotionsData::ReadOnly::AutoPromoLimitsPassed(const PromotionParametersConfig& config,
                                                     std::int32_t currentLevel,
                                                     std::int32_t currentZone) const {
    if (!config.IsAutoPromo()) {
        return true;
    }
    // In the main mode a count of 1 on level 4 gives true in whichever zone the player is; in an
    // event the count must belong to that level and zone together, so 1 in zone 2 leaves zone 3 at
    // false.
    const promotions::AutoPromoData& counts = Data().AutoPromoData;
    if (common::CurrentEvent::IsMainMode()) {
        return counts.GetCountAutoPromoOnLevel(currentLevel) > 0;
    }
    return counts.GetCountAutoPromoOnZone(currentLevel, currentZone) > 0;
}

}  // namespace tobrins::promotions

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::BasePromotionData)
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::ActivePromotionData)
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::ActiveSpecialPromotionData)
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::ClosedPromotionData)
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::PromotionsEventData)
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::AutoPromoData)
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::PromotionContentData)
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::PromotionsData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::promotions::PromotionsData>;
