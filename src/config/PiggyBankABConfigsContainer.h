#pragma once

#include "config/AbTestConfigsContainer.h"
#include "config/PiggyBankConfig.h"

namespace tobrins::config {

// The piggy bank of each AB-test group.
class PiggyBankABConfigsContainer : public AbTestConfigsContainer<PiggyBankConfig> {
public:
    using AbTestConfigsContainer<PiggyBankConfig>::AbTestConfigsContainer;
};

}  // namespace tobrins::config
