#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "promotions/PromotionMultyContentViewData.h"
#include "promotions/PromotionViewData.h"
#include "promotions/PromotionViewInstanceData.h"
#include "promotions/PromotionViewPlace.h"

namespace tobrins::promotions {

// What the rest of the game asks of the offers' views: an offer's view model and its popup. The
// popups themselves live with the ui; this default shows nothing, for scenes that have none.
class IPromotionsViewService {
public:
    virtual ~IPromotionsViewService() = default;

    virtual PromotionViewData GetPromotionViewModel(const std::string& promotionId) const {
        PromotionViewData data;
        data.PromotionId = promotionId;
        return data;
    }
    // The view model of an offer of several contents (the VIP subscription's variants); without
    // contents here.
    virtual PromotionMultyContentViewData GetMultyContentPromotionViewModel(
        const std::string& promotionId) const {
        PromotionMultyContentViewData data;
        data.PromotionId = promotionId;
        return data;
    }
    // The template and its placing for the offer's view at the place; none without views.
    virtual std::optional<PromotionViewInstanceData> GetPromotionProvider(const std::string& promotionId,
                                                                          PromotionViewPlace place) const {
        static_cast<void>(promotionId);
        static_cast<void>(place);
        return std::nullopt;
    }
    // Opens the offer's popup without waiting for it; the caller's name and file serve its error
    // line.
    virtual void ShowPromotionPopup(const std::string& promotionId, std::string_view callerName,
                                    std::string_view callerFile) {
        static_cast<void>(promotionId);
        static_cast<void>(callerName);
        static_cast<void>(callerFile);
    }
};

}  // namespace tobrins::promotions
