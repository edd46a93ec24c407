/*
 * Writes the pass popup's data as readable text or as JSON, and builds the type's reflection code
 * once for the program.
 */
#include "adventure/AdventurePremiumPassPopupViewData.h"

#include "platform/json/Json.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::adventure {

std::string AdventurePremiumPassPopupViewData::ToString() const {
    std::string passes;
    for (const AdventurePremiumPassViewData& pass : PremiumPremiumPassData) {
        // The separator precedes every pass but the first, which is recognised by the text still
        // being empty.
        passes += (passes.empty() ? "" : ", ") + pass.ToString();
    }
    return "AdventurePremiumPassPopupViewData { RegionNameKey = " + RegionNameKey +
           ", RegionIcon = " + RegionIcon + ", PremiumPremiumPassData = [" + passes + "] }";
}

std::string AdventurePremiumPassPopupViewData::ToJson() const {
    return platform::json::ToJson(*this);
}

}  // namespace tobrins::adventure

TOBRINS_REFLECT_INSTANTIATE(tobrins::adventure::AdventurePremiumPassPopupViewData)
