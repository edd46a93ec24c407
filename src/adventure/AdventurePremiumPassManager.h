#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "adventure/AdventureHudPremiumPassPanelViewData.h"
#include "adventure/AdventurePremiumPassData.h"
#include "adventure/AdventurePremiumPassPopupViewData.h"
#include "config/ContentConfig.h"
#include "config/UniversalRewardType.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"

namespace tobrins::adventure {

class AdventureLevelDataController;
class AdventureLogicManager;
class AdventureResourceProvider;
struct AdventureZoneVisualConfig;
class IAdventureConfigs;
class IAdventurePassPopups;
class IAdventurePassStore;
class IAdventureProgressProvider;
class IAdventureRewardSystem;

// The premium passes of the adventure's zones: starts their purchases, applies the bought ones and
// pays their content, and describes the zone on offer to the HUD's pass panel and the pass popup.
//
// A purchase pays once. Its pass record, with the whole content still to pay, is force-saved
// before the store is told the purchase is handled; each row leaves the record in the save that
// writes its credit, so a payout cut short (a kill, the end of the visit) resumes at the next
// start from the first row not credited, and no row is paid twice. A purchase whose pass id is
// already the zone's record is handled without paying; one whose pass id has no config is logged
// and left waiting at the store.
//
// One per visit of the adventure; main thread only.
class AdventurePremiumPassManager {
public:
    // The source of the rewards paid for a pass.
    static constexpr const char* RewardSource = "adventurePass";
    // Game time before the pending payouts resume and purchases are taken.
    static constexpr double StartDelaySeconds = 2.0;

    struct Services {
        AdventureLogicManager& LogicManager;
        AdventureLevelDataController& LevelController;
        // The pass and zone configs of the player's map variant.
        const IAdventureConfigs& Configs;
        // The adventure content asset, once loaded; null before.
        std::function<std::shared_ptr<const AdventureResourceProvider>()> Resources;
        // A reward amount formula evaluated now.
        std::function<platform::numeric::BigInteger(const std::string& formula)> EvaluateAmount;
        // The icon sprite of a reward kind; none for a kind without one.
        std::function<std::optional<std::string>(config::UniversalRewardType)> IconName;
        IAdventureProgressProvider& Progress;
        IAdventureRewardSystem& RewardSystem;
        IAdventurePassStore& Store;
        IAdventurePassPopups& Popups;
    };

    explicit AdventurePremiumPassManager(Services services);
    AdventurePremiumPassManager(const AdventurePremiumPassManager&) = delete;
    AdventurePremiumPassManager& operator=(const AdventurePremiumPassManager&) = delete;
    virtual ~AdventurePremiumPassManager();

    // Starts the start-up routine and returns at once: after the start delay the pending payouts
    // are resumed, one zone after the other, and then the store's purchases are taken.
    void Initialize();
    // Ends the purchase subscription and the routines still running (their payouts resume at the
    // next start).
    void Dispose();

    // Starts the store purchase of the pass; an unknown id is logged and buys nothing.
    virtual void BuyPremiumPass(const std::string& id);
    // The pass popup's data of the zone on offer; Default (logged) without its passes, zone config
    // or visuals.
    virtual AdventurePremiumPassPopupViewData GetPremiumPassesView() const;
    // The HUD pass panel's data of the zone on offer; Default (logged) without its zone config or
    // visuals.
    virtual AdventureHudPremiumPassPanelViewData GetPremiumPassPanelViewData() const;
    // Every pass purchase applied.
    platform::reactive::Observable<AdventurePremiumPassData> OnPremiumBought() const {
        return onPremiumBought_.AsObservable();
    }

    // The zone on offer: the highest open zone without a pass, else the last open zone (-1 for a
    // manager without services).
    std::int32_t ZoneOnOffer() const;

protected:
    // For doubles that script the view data (the HUD's tests): such a manager has no services;
    // Initialize, Dispose and BuyPremiumPass do nothing, the view data is Default.
    AdventurePremiumPassManager();

    platform::reactive::Subject<AdventurePremiumPassData> onPremiumBought_;

private:
    platform::task::Task<> StartUp();
    // HandlePurchase with its failure logged.
    platform::task::Task<> ApplyPurchase(std::string id);
    platform::task::Task<> HandlePurchase(std::string id);
    platform::task::Task<> GiveRewards(std::int32_t zone);
    meta::rewards::UniversalRewardConfig ToReward(const config::ContentConfig& row,
                                                  const AdventureZoneVisualConfig& zone) const;
    const AdventureZoneVisualConfig* ZoneConfigForPayout(std::int32_t zone) const;
    void Keep(platform::task::Task<> task);

    std::unique_ptr<Services> services_;
    platform::reactive::CompositeDisposable disposables_;
    std::vector<platform::task::Task<>> running_;
    // Zones whose payout runs: one payout per zone at a time.
    std::set<std::int32_t> paying_;
    bool disposed_ = false;
};

}  // namespace tobrins::adventure
