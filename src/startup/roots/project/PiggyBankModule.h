#pragma once

#include <memory>

#include "startup/roots/project/GlobalService.h"

namespace tobrins::meta::piggybank {
class PiggyBankService;
}  // namespace tobrins::meta::piggybank

namespace tobrins::startup {

class ProjectContext;

// The piggy bank: one jar for the whole run, given the game scene's objects when a scene starts.
class PiggyBankModule final {
public:
    explicit PiggyBankModule(ProjectContext& ctx);
    ~PiggyBankModule();
    PiggyBankModule(const PiggyBankModule&) = delete;
    PiggyBankModule& operator=(const PiggyBankModule&) = delete;

    // Over the global records and configs, the current mode's records and the payment criteria.
    void BindPiggyBank();
    void InitializePiggyBank();

    meta::piggybank::PiggyBankService& PiggyBankService() const {
        return GlobalService(piggyBankService_, "PiggyBankService");
    }
    meta::piggybank::PiggyBankService* FindPiggyBankService() const { return piggyBankService_.get(); }

private:
    friend class ProjectContext;

    ProjectContext& ctx_;

    std::unique_ptr<meta::piggybank::PiggyBankService> piggyBankService_;
};

}  // namespace tobrins::startup
