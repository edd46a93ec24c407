#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/AbTestGroup.h"
#include "config/Criteria.h"
#include "meta/piggybank/PiggyBankState.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::config {
class PiggyBankABConfigsContainer;
struct PiggyBankConfig;
}  // namespace tobrins::config
namespace tobrins::userdata {
class GlobalRecords;
class ModeRecords;
}  // namespace tobrins::userdata
namespace tobrins::meta::rewards {
class ResourceGiver;
}  // namespace tobrins::meta::rewards

namespace tobrins::meta::piggybank {

// The store side of the piggy bank, as the scene's purchase processor offers it.
class IPiggyBankPurchases {
public:
    virtual ~IPiggyBankPurchases() = default;
    virtual void TryBuy(const std::string& segmentId, const std::string& definitionId) = 0;
    // The store's price text of the product.
    virtual std::string GetIapPrice(const std::string& definitionId) = 0;
    // The store product id of each confirmed purchase the processor pays out.
    virtual platform::reactive::Observable<std::string> PurchasedStream() const = 0;
};

// What the game scene hands the bank each time it starts.
struct PiggyBankLateDependencies {
    // The level manager's level loads (the level index).
    platform::reactive::Observable<std::int32_t> levelLoadStream;
    rewards::ResourceGiver* resourceGiver = nullptr;
    IPiggyBankPurchases* purchases = nullptr;
};

// The piggy bank: a jar that fills with gems as the player collects field entities, bought with one
// store purchase that pays out every gem in it and starts a new jar. Global: one jar serves the
// main game and every live event ("PiggyBank.json").
//
// Built without its records (the default constructor) it stays locked: it never fills and is never
// bought.
class PiggyBankService {
public:
    // The configs are read through a function, as a reload replaces them; nullptr while none are
    // loaded. The criterion values come from the payer segmentation.
    using Configs = std::function<const config::PiggyBankABConfigsContainer*()>;
    using CriteriaValue = std::function<double(config::Criteria, std::int32_t)>;

    static constexpr std::string_view ABTestNamePrefix = "piggybank";
    static constexpr const char* PaymentSource = "piggyBank";

    PiggyBankService();
    PiggyBankService(Configs configs, userdata::GlobalRecords& global, CriteriaValue criteria,
                     userdata::ModeRecords& mode);
    PiggyBankService(const PiggyBankService&) = delete;
    PiggyBankService& operator=(const PiggyBankService&) = delete;
    virtual ~PiggyBankService();

    // Takes the saved state, then runs the unlock check.
    void Initialize();
    // The scene's level loads, resource giver and purchases; ends what the last scene gave.
    void SetLateDependencies(PiggyBankLateDependencies dependencies);
    // Ends the subscriptions on the scene's objects (the scene is going).
    void ClearLateDependencies();

    virtual bool MechanicsUnlocked() const { return state_.Value() != PiggyBankState::Locked; }
    bool MechanicsLocked() const { return !MechanicsUnlocked(); }
    virtual bool IsFilled() const { return state_.Value() == PiggyBankState::Filled; }
    bool CanBuy() const;
    bool CanBeFilled() const { return MechanicsUnlocked() && !IsFilled(); }
    // Adds the configured gems for one collected field entity when the bank can take them.
    virtual void TryAddGems();
    // Starts the purchase when the bank can be bought.
    void TryBuyPiggyBank();

    std::string GetIapPrice() const;
    float GetConfigPrice() const;
    std::int32_t Bonus() const;
    std::string DefinitionId() const;

    platform::reactive::ReadOnlyReactiveProperty<PiggyBankState> State() const { return state_; }
    // Fires once the bank's gems are bought and added to the player's gems, right after the bought.
    platform::reactive::Observable<platform::reactive::Unit> PiggyBankAfterBought() const {
        return afterBought_;
    }
    // Fires once per jar, when it first becomes full.
    platform::reactive::Observable<platform::reactive::Unit> PiggyBankFilledSendMessageStream() const {
        return filledSendMessage_;
    }
    // Fires when a bought jar has paid out and the new jar started (a save point).
    platform::reactive::Observable<platform::reactive::Unit> PiggyBankBought() const { return bought_; }

    // The AB group of the first test whose name holds "piggybank" in any case; none without one.
    std::optional<config::AbTestGroup> GetAbGroup() const;

protected:
    void SetState(PiggyBankState state);
    void NotifyAfterBought() { afterBought_.OnNext(platform::reactive::Unit{}); }
    void PublishAfterBought() { NotifyAfterBought(); }
    void NotifyFilledSendMessage() { filledSendMessage_.OnNext(platform::reactive::Unit{}); }
    void NotifyBought() { bought_.OnNext(platform::reactive::Unit{}); }

private:
    const config::PiggyBankConfig* GetConfig() const;
    void CheckUnlock();
    void ResetToStart();
    void AddGems(std::int32_t count);
    void OnPurchased(const std::string& definitionId);
    void BreakTheBank();

    Configs configs_;
    userdata::GlobalRecords* global_ = nullptr;
    CriteriaValue criteria_;
    userdata::ModeRecords* mode_ = nullptr;
    PiggyBankLateDependencies late_;

    platform::reactive::ReactiveProperty<PiggyBankState> state_{PiggyBankState::Locked};
    platform::reactive::Subject<platform::reactive::Unit> afterBought_;
    platform::reactive::Subject<platform::reactive::Unit> filledSendMessage_;
    platform::reactive::Subject<platform::reactive::Unit> bought_;
    platform::reactive::CompositeDisposable sceneSubscriptions_;
};

}  // namespace tobrins::meta::piggybank
