/*
 * Picks the variant of an event by magic points with a linear search in list order, and logs when
 * the list is empty or no band fits.
 */
#include "config/EventVariantsConfig.h"

#include "platform/reflect/InstantiateType.h"

#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

const platform::log::FeatureLog& EventVariantsConfigLog() {
    static const platform::log::FeatureLog log("EventVariants");
    return log;
}

}  // namespace

// With bands 0 to 100 and 100 to 200, 100 points get the first band, because the search stops
// there; 250 points fit neither and also get the first.
std::optional<EventVariantConfig> EventVariantsConfig::GetVariant(
    const platform::numeric::BigInteger& magicPoints) const {
    // This check must come first, since front() below needs a list that is not empty.
    if (Variants.empty()) {
        EventVariantsConfigLog().Error("Event variants list empty");
        return std::nullopt;
    }
    for (const EventVariantConfig& variant : Variants) {
        if (variant.MagicPointsMin <= magicPoints && magicPoints <= variant.MagicPointsMax) {
            return variant;
        }
    }
    EventVariantsConfigLog().Error("Event variant not found. MagicPoints:{} VariantCount:{}",
                                   magicPoints.ToString(), Variants.size());
    return Variants.front();
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::EventVariantsConfig)
