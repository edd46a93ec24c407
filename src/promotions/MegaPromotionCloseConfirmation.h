#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tobrins::promotions {

class BasePromotionController;

// Whether the mega popup's "later" button asks before closing, and with which texts: it asks when
// the first offer still shown wants a confirmation, with the offer's own texts where the string
// tables hold them.
struct MegaPromotionCloseConfirmation {
    static constexpr std::string_view DescriptionKey = "AreYouSureYouWantToCloseThisOffer";
    static constexpr std::string_view HeaderKey = "AuthorizationPopup_Confirmation";

    std::string Description;
    std::string Header;

    // None: close at once (no offers shown, or the first one has no config or wants no confirmation).
    static std::optional<MegaPromotionCloseConfirmation> For(
        const std::vector<std::string>& shownOffers, const BasePromotionController& promotions,
        const std::function<bool(const std::string&)>& hasKey);

    friend bool operator==(const MegaPromotionCloseConfirmation&,
                           const MegaPromotionCloseConfirmation&) = default;
};

}  // namespace tobrins::promotions
