#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "balance/IShaftWorkFacts.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ResourceData.h"

namespace tobrins::ads {
class IAdsDoubleIncomeService;
class IOfflineIncomePopupController;
class IOfflineIncomePopups;
}  // namespace tobrins::ads
namespace tobrins::balance {
class FormulaEngine;
class IShaftInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::config {
struct ParametersConfig;
}
namespace tobrins::meta::downtime {
class DowntimeService;
class TimeAccelerationService;
}  // namespace tobrins::meta::downtime
namespace tobrins::userdata {
class ILegendaryItemsResourceProvider;
class IRareItemsResourceProvider;
}  // namespace tobrins::userdata

namespace tobrins::field {

class ITutorialState;
class EntityStateChanged;
class Field;
class IShaftWorkViews;
class Shaft;
class ZonesService;

// The shafts' work: every activated shaft that has been put to work fills each frame at its rate;
// a full automated shaft pays by itself, a full manual one waits for its collect button. It keeps
// the income texts and buttons of the overlays current, and turns time away and accelerated time
// into fill and coins, offering an absence's income in the offline-income popup (kept in the
// resource record's offline reward queue until it is claimed).
//
// Once built it registers itself, as the balance's shaft facts, with the formula engine as the
// variable "shaft"; formulas that read it are compiled only after that. The counts and sums are virtual so
// that other features' tests can stand in their own numbers (through the protected default constructor, which
// makes a service without a field: no shafts, no income, lifecycle calls do nothing).
class ShaftWorkService : public balance::IShaftWorkFacts {
public:
    using BigInteger = platform::numeric::BigInteger;

    // resource: the mode's resource record (coins, cards, the offline reward queue); parameters: the
    // mode's parameters config, which a reload fills anew in place.
    ShaftWorkService(userdata::IUserDataProxy<userdata::ResourceData>& resource,
                     const config::ParametersConfig& parameters,
                     meta::downtime::DowntimeService& downtimeService,
                     meta::downtime::TimeAccelerationService& timeAccelerationService, Field& field,
                     IShaftWorkViews& views, EntityStateChanged& entityStateChanged,
                     balance::IShaftInfoProvider& shaftInfoProvider, balance::FormulaEngine& formulaEngine,
                     ZonesService& zonesService, ads::IAdsDoubleIncomeService& adsDoubleIncomeService,
                     ads::IOfflineIncomePopups& popups, ITutorialState& tutorialService,
                     userdata::ILegendaryItemsResourceProvider& legendaryItems,
                     userdata::IRareItemsResourceProvider& rareItems);
    ~ShaftWorkService() override;
    ShaftWorkService(const ShaftWorkService&) = delete;
    ShaftWorkService& operator=(const ShaftWorkService&) = delete;

    // Before the level is loaded, so the loaded shafts arrive through the field's add stream. Pays
    // out an offline income that was offered and never claimed, not doubled.
    void Initialize();
    // Once per frame, with the frame's duration in seconds.
    void Tick(float deltaTime);
    // Ends the subscriptions and a popup that still waits to open; a second call does nothing.
    void Dispose();

    // Every shaft on the field, activated or not (a new list).
    virtual std::vector<std::shared_ptr<Shaft>> AllShafts() const;
    std::int32_t AllShaftsCount() const override;
    std::int32_t AutomatedShaftsCount() const override;
    std::int32_t ActivatedShaftsCount() const override;
    BigInteger CalculateIncomeSumFromAutomatedShafts() const override;
    // The automated shafts' income over `seconds`, partial fills counted; not doubled.
    virtual BigInteger CalculateAutomatedIncomeForSeconds(std::int64_t seconds) const;
    // The automated shafts' income over `seconds`, whole fills only; not doubled.
    virtual BigInteger CalculateAutomatedIncomeForSecondsByCycle(std::int64_t seconds) const;
    // The coins an accelerated or offline period of that length pays: whole fills of the automated
    // shafts, those inside the doubled-income window counted with the ads multiplier.
    virtual BigInteger GetQuickenedSecondsReward(std::int64_t acceleratedSeconds) const;

    // True when the offline-income popup was requested or an open one updated; false when an
    // accelerated or offline period ended without a popup.
    platform::reactive::Observable<bool> OfflineIncomePopupShowed() const {
        return offlineIncomePopupShowed_;
    }
    // The offline-income popup controller created last; null before the first popup.
    const std::shared_ptr<ads::IOfflineIncomePopupController>& OfflineIncomePopupController() const {
        return offlineIncomePopupController_;
    }

    // Whether the shaft is one of the working shafts, and its rate (fills per second) there.
    bool IsWorking(const Shaft& shaft) const;
    float WorkingRate(const Shaft& shaft) const;

    // Empties the shaft, pays one fill (doubled while doubled income is active) and returns it.
    BigInteger CollectShaftReward(Shaft& shaft, bool withSound);

protected:
    ShaftWorkService();

private:
    struct Services;
    struct WorkingShaft;

    bool TryAddShaftToWork(const std::shared_ptr<Shaft>& shaft);
    void OnShaftAdded(const std::shared_ptr<Shaft>& shaft);
    void OnShaftChanged(const std::shared_ptr<Shaft>& shaft);
    void OnShaftRemoved(const Shaft& shaft);
    void RefreshAllViews();
    void OnBonusChanged();
    void RecalculateAllRates();
    void UpdateShaftIncome(const Shaft& shaft);
    void UpdateButtons(const Shaft& shaft);
    void SubscribeToBonusStreams();
    void AddCoins(const BigInteger& amount, bool withSound);
    void PayQueuedOfflineRewards();
    platform::task::Task<> OnQuickenedSecondsPassed(std::int64_t seconds, bool isDowntime);
    void AddSecondsToAllShafts(std::int64_t seconds);
    void OnOfflineRewardClaimed(bool isDoubled);

    std::unique_ptr<Services> services_;
    // The working shafts with their rates, in the order they were put to work.
    std::vector<WorkingShaft> damagedShafts_;
    platform::reactive::Subject<bool> offlineIncomePopupShowed_;
    std::shared_ptr<ads::IOfflineIncomePopupController> offlineIncomePopupController_;
    platform::task::CancellationTokenSource cancellation_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::SerialDisposable claimSubscription_;
    // Cleared when the service goes away, so a quickened-seconds run still waiting stops there.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool lastIsActiveNow_ = false;
    bool isDisposed_ = false;
};

}  // namespace tobrins::field
