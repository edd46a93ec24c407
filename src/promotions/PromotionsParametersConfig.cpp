/*
 * Checks one promotion entry from the server before use, by running a chain of member checks over
 * its JSON and returning the problem text that the checker gathered. The type member is handled
 * apart, since it accepts a spelling that is no enum member.
 */
#include "promotions/PromotionsParametersConfig.h"

#include "common/PromotionTriggerType.h"
#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "common/TobrinsPlatform.h"
#include "config/ConfigEntryCheck.h"
#include "promotions/PromotionType.h"
#include "promotions/PromotionVariantBehaviourTypeOnBuy.h"
#include "promotions/ServerPromotionEntryCheck.h"

namespace tobrins::promotions {

std::string PromotionsParametersConfig::ServerEntryProblem(const platform::json::Value& entry) {
    ServerPromotionEntryCheck check(entry);
    check.IsObject()
        .KnownEnum<common::TobrinsPlatform>("platform")
        .KnownEnum<common::PromotionTriggerType>("triggerType")
        .KnownEnum<common::RarityType>("requiredCardRarity")
        .KnownEnum<PromotionVariantBehaviourTypeOnBuy>("variantBehaviourOnBuy");
    // "vip" stands for a subscription; any other kind must be a member.
    if (const platform::json::Value* type = config::ConfigEntryCheck::FindMember(entry, "type")) {
        // Starting from Standard sends a type that is no string on to the enum check, instead of
        // letting it pass as a subscription.
        PromotionType read = PromotionType::Standard;
        if (type->IsString()) {
            PromotionParametersConfig::ReadType(*type, read);
        }
        if (read != PromotionType::Subscription) {
            check.KnownEnum<PromotionType>("type");
        }
    }
    return check.Problem();
}

}  // namespace tobrins::promotions
