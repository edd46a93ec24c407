#pragma once

#include <string>

namespace tobrins::promotions {

// The multi-content promotion: one offer at a time, with several contents.
//
// Declared here with what the HUD asks; the promotion comes with the promotions. Until then it is
// never active.
class PromotionMultiContentController {
public:
    PromotionMultiContentController() = default;
    PromotionMultiContentController(const PromotionMultiContentController&) = delete;
    PromotionMultiContentController& operator=(const PromotionMultiContentController&) = delete;
    virtual ~PromotionMultiContentController() = default;

    // The id of the current offer; empty when there is none.
    virtual std::string PromotionId() const { return {}; }
    virtual bool IsPromotionActive() const { return false; }
};

}  // namespace tobrins::promotions
