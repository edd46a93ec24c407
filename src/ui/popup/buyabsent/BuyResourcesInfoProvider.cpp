/*
 * Reduces the raw list of a derived class to what can be sold, and words it for the popup. Prices,
 * counts and texts go through the same filter, so they leave out the same resources.
 */
#include "ui/popup/buyabsent/BuyResourcesInfoProvider.h"

#include "balance/ILocaleInfo.h"
#include "common/BigIntExtensions.h"
#include "userdata/ResourceBase.h"

namespace tobrins::ui::popup::buyabsent {

BuyResourcesInfoProvider::AbsentResources BuyResourcesInfoProvider::GetAbsentResources() const {
    AbsentResources sold;
    for (auto& [resource, amount] : ReadAbsentResources()) {
        // The null test must come first, since the price lookup dereferences the resource. An
        // amount of 0 or less is not missing and is dropped.
        if (resource != nullptr && amount > 0 && prices_.TryGetOneItemPrice(*resource)) {
            sold.emplace_back(resource, std::move(amount));
        }
    }
    return sold;
}

std::string BuyResourcesInfoProvider::AbsentResourcesWithLocale() const {
    std::string text;
    for (const auto& [resource, amount] : GetAbsentResources()) {
        if (!text.empty()) {
            text += ' ';
        }
        text += locale_.GetValue(resource->FormatToken(), {amount});
    }
    return text;
}

std::string BuyResourcesInfoProvider::Readable(const platform::numeric::BigInteger& amount) {
    return tobrins::common::BigIntExtensions::ToReadable(amount);
}

}  // namespace tobrins::ui::popup::buyabsent
