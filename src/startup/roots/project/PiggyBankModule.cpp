/*
 * Builds the piggy bank service over the player's records and configs, and starts it in a separate
 * call that has to follow the binding.
 */
#include "startup/roots/project/PiggyBankModule.h"

#include <memory>

#include "config/Criteria.h"
#include "config/PiggyBankABConfigsContainer.h"
#include "meta/piggybank/PiggyBankService.h"
#include "promotions/CriteriaInfo.h"
#include "startup/roots/ProjectContext.h"
#include "startup/roots/project/RecordsModule.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "state/UserDataContainer.h"

namespace tobrins::startup {

PiggyBankModule::PiggyBankModule(ProjectContext& ctx) : ctx_(ctx) {}

PiggyBankModule::~PiggyBankModule() = default;

void PiggyBankModule::BindPiggyBank() {
    RecordsModule& records = ctx_.Records();
    piggyBankService_ = std::make_unique<meta::piggybank::PiggyBankService>(
        [&records]() -> const config::PiggyBankABConfigsContainer* {
            // Taking the address of the container's own configs means this callback never yields
            // null, and each call looks them up again.
            return &records.GlobalConfigContainer().PiggyBankConfigs();
        },
        records.GlobalUserDataContainer(),
        [&records](config::Criteria criteria, std::int32_t count) {
            // The criteria are evaluated on demand, so the answer follows the records at the time
            // of the question.
            return records.CriteriaInfo().GetValue(criteria, count);
        },
        records.UserDataContainer());
}

void PiggyBankModule::InitializePiggyBank() {
    PiggyBankService().Initialize();
}

}  // namespace tobrins::startup
