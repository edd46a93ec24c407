#pragma once

#include <string>
#include <string_view>

#include "promotions/PromotionViewData.h"

namespace tobrins::promotions {

// The views of offers: their view models and their popups.
//
// Declared with what the no-ads banners use; the offer popups come with the promotions. Until
// then an offer has only its id and opening its popup does nothing.
class PromotionsViewService {
public:
    virtual ~PromotionsViewService() = default;

    virtual PromotionViewData GetPromotionViewModel(const std::string& promotionId) const {
        PromotionViewData data;
        data.PromotionId = promotionId;
        return data;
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
