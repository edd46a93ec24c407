/*
 * Decides from the first shown offer alone whether closing asks for confirmation, and looks up
 * each text separately, so an offer's own description can appear under the shared header.
 */
#include "promotions/MegaPromotionCloseConfirmation.h"

#include "promotions/BasePromotionController.h"

namespace tobrins::promotions {
namespace {

// The offer's own key ("<key>_<offer id>") where the tables hold it.
std::string OwnOrShared(std::string_view key, const std::string& offerId,
                        const std::function<bool(const std::string&)>& hasKey) {
    std::string own = std::string(key) + "_" + offerId;
    // An empty `hasKey` is tested first because calling it would throw; the shared key is used
    // then.
    return hasKey && hasKey(own) ? own : std::string(key);
}

}  // namespace

std::optional<MegaPromotionCloseConfirmation> MegaPromotionCloseConfirmation::For(
    const std::vector<std::string>& shownOffers, const BasePromotionController& promotions,
    const std::function<bool(const std::string&)>& hasKey) {
    if (shownOffers.empty()) {
        return std::nullopt;
    }
    const std::string& first = shownOffers.front();
    bool show = false;
    // `show` counts only when the call returns true; a false from either means no confirmation.
    if (!promotions.NeedToShowConfirmation(first, show) || !show) {
        return std::nullopt;
    }
    return MegaPromotionCloseConfirmation{OwnOrShared(DescriptionKey, first, hasKey),
                                          OwnOrShared(HeaderKey, first, hasKey)};
}

}  // namespace tobrins::promotions
