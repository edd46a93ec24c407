#pragma once

#include <memory>

#include "platform/ui/ComponentRef.h"
#include "ui/promotions/VIPSubscriptionPromotionView.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::promotions {

// The VIP offer as a banner: the daily gifts and a "more" button that raises the offer, whose
// label tells whether VIP is on. Once destroyed it ignores state changes.
class VIPSubscriptionPromotionBaner : public VIPSubscriptionPromotionView {
public:
    struct BanerParts {
        platform::ui::Button* MoreButton = nullptr;
        tobrins::common::UILocale* ButtonText = nullptr;
    };

    VIPSubscriptionPromotionBaner() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetBanerParts(const BanerParts& parts);

    void SetState(bool isVipActive);
    // True from the moment its object is to be destroyed.
    bool IsDestroyed() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VIPSubscriptionPromotionBaner(const VIPSubscriptionPromotionBaner& other);
    void SubscribeMoreButton();

    platform::ui::ComponentRef<platform::ui::Button> moreButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> buttonText_;
    platform::reactive::CompositeDisposable moreListeners_;
    bool isDestroyed_ = false;
};

}  // namespace tobrins::ui::promotions
