/*
 * Gives the jettons income of an entity kind by first narrowing the kind to one of four income
 * keys and then looking that key up in the config's Income table.
 */
#include "config/EventJettonsConfigExtensions.h"

#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

JettonsEntityType ToJettonsEntityType(common::EntityType entityType) {
    switch (entityType) {
        case common::EntityType::Portal:
            return JettonsEntityType::Portal;
        case common::EntityType::Shaft:
            return JettonsEntityType::Shaft;
        case common::EntityType::Gate:
            return JettonsEntityType::Gate;
        // A kind added to EntityType later lands here too, until it gets a case of its own.
        default:
            return JettonsEntityType::Default;
    }
}

}  // namespace

platform::numeric::BigInteger EventJettonsConfigExtensions::GetIncome(const EventJettonsConfig& config,
                                                                      common::EntityType entityType) {
    const JettonsEntityType mapped = ToJettonsEntityType(entityType);
    if (const auto found = config.Income.find(mapped); found != config.Income.end()) {
        // There is no second try with Default: a Portal without an entry earns 0 even when Default
        // has one.
        return found->second;
    }
    platform::log::Logger::Error(
        "[JettonsConfig] Income value is undefined for EntityType '{}'. Mapped JettonsEntityType: '{}'. "
        "Please "
        "ensure it is defined in the Income dictionary.",
        EnumName::Of(entityType), EnumName::Of(mapped));
    return 0;
}

}  // namespace tobrins::config
