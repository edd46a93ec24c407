#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "promotions/PromotionViewData.h"

namespace tobrins::ui::promotions {

// A view of an offer. It never buys: a press of a price raises the offer at that price, and
// whoever placed the view passes it on.
class PromotionView : public platform::engine::Behaviour {
public:
    ~PromotionView() override = default;

    const std::string& Id() const { return promoId_; }
    void SetPromotionID(std::string id) { promoId_ = std::move(id); }

    // The offer at the price pressed, at each press.
    platform::reactive::Observable<tobrins::promotions::PromotionViewData> BuyButtonClicked() const {
        return buyButtonClicked_.AsObservable();
    }

    virtual void Fill(const tobrins::promotions::PromotionViewData& data) = 0;
    // Unix seconds of the server clock; the hosts call it once a second.
    virtual void UpdateTimer(std::int64_t currentTimestamp) { static_cast<void>(currentTimestamp); }

protected:
    PromotionView() = default;
    // A copy has its own click stream, with nobody listening yet.
    PromotionView(const PromotionView& other)
        : platform::engine::Behaviour(other), promoId_(other.promoId_) {}

    void RaiseBuyClick(const tobrins::promotions::PromotionViewData& data) { buyButtonClicked_.OnNext(data); }

private:
    std::string promoId_;
    platform::reactive::Subject<tobrins::promotions::PromotionViewData> buyButtonClicked_;
};

}  // namespace tobrins::ui::promotions
