#pragma once

#include <cstdint>
#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/promotions/VIPSubscriptionPromotionView.h"

namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::shop {
class VIPTimeRemainingData;
}

namespace tobrins::ui::promotions {

class EnableVIPView;
class VIPButton;

// The VIP offer in the offer popup: while the player has no subscription, a button for each of
// two variants (shortest first); while it runs, the time left and its length. It has its own
// close button and the privacy page's.
class VIPSubscriptionPromotionPopup : public VIPSubscriptionPromotionView {
public:
    struct PopupParts {
        platform::engine::GameObject* BuyingField = nullptr;
        platform::engine::GameObject* SubcriptionInfo = nullptr;
        VIPButton* VipVariant1Button = nullptr;
        VIPButton* VipVariant2Button = nullptr;
        EnableVIPView* EnableView = nullptr;
        platform::ui::Button* CloseButton = nullptr;
        platform::ui::Button* PrivacyPolicyButton = nullptr;
    };

    VIPSubscriptionPromotionPopup() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetPopupParts(const PopupParts& parts);

    // An offer of fewer than two variants shows the buttons it can, with a log line.
    bool SetData(const tobrins::promotions::PromotionMultyContentViewData& datas) override;
    void SetSubscriptionState(bool isActive);
    // Shows the running subscription's length and time left and follows every change of the time
    // left, until another object is set (none stops following) or the view is destroyed. The
    // object outlives the view.
    void SetVIPTimeRemainingDataObject(const tobrins::shop::VIPTimeRemainingData* vipTimeRemainingDataObject);
    // The subscription's length and time left, in seconds.
    void SetRemainingTime(std::int64_t duration, std::int64_t timeRemaining);
    void TimerUpdate(std::int64_t timeRemaining);

    // The variant the player chose.
    platform::reactive::Observable<tobrins::promotions::PromotionViewData> BuyVIPButtonClicked() const {
        return buyVIPButtonClicked_.AsObservable();
    }
    platform::reactive::Observable<platform::reactive::Unit> PrivacyPolicyButtonClicked() const;
    platform::reactive::Observable<platform::reactive::Unit> Close() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VIPSubscriptionPromotionPopup(const VIPSubscriptionPromotionPopup& other);
    void RouteButtons();

    std::weak_ptr<platform::engine::GameObject> buyingField_;
    std::weak_ptr<platform::engine::GameObject> subcriptionInfo_;
    platform::ui::ComponentRef<VIPButton> vipVariant1Button_;
    platform::ui::ComponentRef<VIPButton> vipVariant2Button_;
    platform::ui::ComponentRef<EnableVIPView> enableVIPView_;
    platform::ui::ComponentRef<platform::ui::Button> closeButton_;
    platform::ui::ComponentRef<platform::ui::Button> privacyPolicyButton_;
    platform::reactive::Subject<tobrins::promotions::PromotionViewData> buyVIPButtonClicked_;
    platform::reactive::SerialDisposable timeRemainingListener_;
    bool routed_ = false;
};

}  // namespace tobrins::ui::promotions
