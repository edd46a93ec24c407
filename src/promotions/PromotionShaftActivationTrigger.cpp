#include "promotions/PromotionShaftActivationTrigger.h"

#include "common/ShaftTypeReflection.h"
#include "platform/reflect/Registry.h"
#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PromotionShaftActivationTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    if (config.LevelToActivate != level_) {
        return false;
    }
    // The config names the shaft in any letter case; an empty or unknown name means the first.
    const auto named = platform::reflect::Registry::GetEnum<common::ShaftType>().ValueOf(config.ShaftId);
    const auto configured = named ? static_cast<common::ShaftType>(*named) : common::ShaftType::First;
    return configured == shaftType_;
}

}  // namespace tobrins::promotions
