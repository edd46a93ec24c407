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

    // Fires once the bank's gems are bought and added to the player's gems.
    platform::reactive::Observable<platform::reactive::Unit> PiggyBankAfterBought() const {
        return afterBought_;
    }
    // Fires when the bank has become full and its popup is due.
    platform::reactive::Observable<platform::reactive::Unit> PiggyBankFilledSendMessageStream() const {
        return filledSendMessage_;
    }

protected:
    void NotifyAfterBought() { afterBought_.OnNext(platform::reactive::Unit{}); }
    void NotifyFilledSendMessage() { filledSendMessage_.OnNext(platform::reactive::Unit{}); }

private:
    platform::reactive::Subject<platform::reactive::Unit> afterBought_;
    platform::reactive::Subject<platform::reactive::Unit> filledSendMessage_;
};

}  // namespace tobrins::meta::piggybank
