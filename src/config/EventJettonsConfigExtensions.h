#pragma once

#include "common/EntityType.h"
#include "config/EventJettonsConfig.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {

struct EventJettonsConfigExtensions {
    // The jettons an entity of the kind earns: portals, shafts and gates have their own entry,
    // every other kind the Default one. A kind without an entry is logged and earns 0.
    static platform::numeric::BigInteger GetIncome(const EventJettonsConfig& config,
                                                   common::EntityType entityType);
};

}  // namespace tobrins::config
