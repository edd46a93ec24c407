#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ChestRewards.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "promotions/BasePromotionController.h"
#include "promotions/MultiContentPromotionData.h"
#include "promotions/PromotionTriggerPair.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::promotions {

class IPromotionTrigger;

// The multi-content promotion: one timed offer of several contents side by side, each bought on its own
// for real money. It ends when every content is bought or its time runs out; the same offer starts again
// only after its repeat pause. Amounts and chest contents are fixed at activation, so what the popup
// shows is what is paid.
//
// A default-constructed controller is inert: never active.
class PromotionMultiContentController : public BasePromotionController {
public:
    // What the game hands the controller; every function is read when it is needed.
    struct Sources {
        platform::reactive::Observable<platform::reactive::Unit> SecondPassed;
        platform::reactive::Observable<PromotionTriggerPair> PromotionTriggers;
        platform::reactive::Observable<RegistrationTriggerPair> RegistrationAndLevelTriggers;
        // Completes once no popup is open.
        std::function<platform::task::Task<>()> AwaitAllPopupsClose;
        // Starts the store purchase of one content (promotion id, content id, store product id).
        std::function<void(const std::string&, const std::string&, const std::string&)> StartPurchase;
        // A reward amount formula evaluated now.
        std::function<platform::numeric::BigInteger(const std::string& formula)> EvaluateAmount;
        // A chest's contents rolled now.
        std::function<std::optional<config::ChestRewards>(const std::string& chestId)> RollChest;
        // Pays the rewards of a bought content in order, their popups included.
        std::function<platform::task::Task<>(std::vector<PromotionContentData>)> GiveRewards;
    };

    PromotionMultiContentController();
    PromotionMultiContentController(CampaignCheck isCampaignActive, const PromotionModeConfigs& configs,
                                    userdata::IUserDataProxy<MultiContentPromotionData>& data,
                                    Sources sources);
    ~PromotionMultiContentController() override;
    PromotionMultiContentController(const PromotionMultiContentController&) = delete;
    PromotionMultiContentController& operator=(const PromotionMultiContentController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The read-only view of the record; none for an inert controller.
    const MultiContentPromotionData::ReadOnly* PromotionDataReadOnly() const;
    // The id of the current offer; empty when there is none.
    virtual std::string PromotionId() const;
    virtual bool IsPromotionActive() const;

    // (promotion id, content id) after an activation, once no popup is open; the content id is empty.
    platform::reactive::Observable<std::pair<std::string, std::string>> PromotionActivated() const {
        return activated_;
    }
    platform::reactive::Observable<std::string> PromotionPurchased() const { return purchased_; }
    platform::reactive::Observable<std::string> PromotionClosed() const { return closed_; }

    // Starts the store purchase of one content of the running offer.
    void TryBuy(const std::string& contentId);
    // A paid store purchase: true when it is a content (not yet bought) of the running offer, matched by
    // promotion id and content id, and it was paid; false gives nothing.
    bool DeliverPurchase(const std::string& promotionId, const std::string& contentId);

    void HandlePromotionTriggerInvoked(common::PromotionTriggerType type, const IPromotionTrigger& trigger);
    // The once-a-second end check.
    void TryEndPromotionByTime();

private:
    platform::task::Task<> TryActivatePromotion(PromotionParametersConfig config, std::string triggerType,
                                                std::string triggerValue);
    std::vector<PromotionContentData> GetCalculatedRewardItems(
        const std::vector<config::ContentConfig>& rows) const;
    platform::numeric::BigInteger CalculateAmountForResource(const std::optional<std::string>& amount) const;
    bool IsAllContentPurchased() const;
    void EndPromotion();
    void TryStartTick();
    void Keep(platform::task::Task<> task);

    userdata::IUserDataProxy<MultiContentPromotionData>* data_ = nullptr;
    Sources sources_;
    platform::reactive::CompositeDisposable disposables_;
    platform::reactive::CompositeDisposable tick_;
    platform::reactive::Subject<std::pair<std::string, std::string>> activated_;
    platform::reactive::Subject<std::string> purchased_;
    platform::reactive::Subject<std::string> closed_;
    std::vector<platform::task::Task<>> running_;
};

}  // namespace tobrins::promotions
