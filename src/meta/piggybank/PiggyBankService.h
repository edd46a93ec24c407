#pragma once

#include "meta/piggybank/PiggyBankState.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::meta::piggybank {

// The piggy bank that fills with gems as the player collects field entities.
//
// Declared here with what the field's drops and the HUD use; the bank itself comes with the piggy
// bank. Until then it stays locked: it never fills, collecting adds nothing to it and it is never
// bought.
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

    platform::reactive::ReadOnlyReactiveProperty<PiggyBankState> State() const { return state_; }
    // Fires once the bank's gems are bought and added to the player's gems.
    platform::reactive::Observable<platform::reactive::Unit> PiggyBankAfterBought() const {
        return afterBought_;
    }
    // Fires when the bank has become full and its popup is due.
    platform::reactive::Observable<platform::reactive::Unit> PiggyBankFilledSendMessageStream() const {
        return filledSendMessage_;
    }
    // Fires when the bank is bought (a save point).
    platform::reactive::Observable<platform::reactive::Unit> PiggyBankBought() const { return bought_; }

protected:
    void SetState(PiggyBankState state) { state_.SetValue(state); }
    void NotifyAfterBought() { afterBought_.OnNext(platform::reactive::Unit{}); }
    void PublishAfterBought() { NotifyAfterBought(); }
    void NotifyFilledSendMessage() { filledSendMessage_.OnNext(platform::reactive::Unit{}); }
    void NotifyBought() { bought_.OnNext(platform::reactive::Unit{}); }

private:
    platform::reactive::ReactiveProperty<PiggyBankState> state_{PiggyBankState::Locked};
    platform::reactive::Subject<platform::reactive::Unit> afterBought_;
    platform::reactive::Subject<platform::reactive::Unit> filledSendMessage_;
    platform::reactive::Subject<platform::reactive::Unit> bought_;
};

}  // namespace tobrins::meta::piggybank
