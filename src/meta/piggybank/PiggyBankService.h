#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::meta::piggybank {

// The piggy bank that fills with gems as the player collects field entities.
//
// Declared here with what the field's drops use; the bank itself comes with the piggy bank. Until
// then it stays locked: it never fills and collecting adds nothing to it.
class PiggyBankService {
public:
    PiggyBankService() = default;
    PiggyBankService(const PiggyBankService&) = delete;
    PiggyBankService& operator=(const PiggyBankService&) = delete;
    virtual ~PiggyBankService() = default;

    virtual bool MechanicsUnlocked() const { return false; }
    virtual bool IsFilled() const { return false; }
    // Adds the configured gems for one collected field entity when the bank can take them.
    virtual void TryAddGems() {}
    // Fires after a bought piggy bank was broken: its gems are paid and it is reset.
    platform::reactive::Observable<platform::reactive::Unit> PiggyBankAfterBought() const {
        return afterBought_;
    }

protected:
    void PublishAfterBought() { afterBought_.OnNext(); }

private:
    platform::reactive::Subject<platform::reactive::Unit> afterBought_;
};

}  // namespace tobrins::meta::piggybank
