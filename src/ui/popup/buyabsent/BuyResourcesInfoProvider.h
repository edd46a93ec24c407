#pragma once

#include <string>

#include "platform/numeric/BigInteger.h"
#include "shop/BuyAbsentResourcesPriceProvider.h"

namespace tobrins::balance {
class ILocaleInfo;
}

namespace tobrins::ui::popup::buyabsent {

class BuyAbsentResourcesProvider;

// What the absent-resources popup offers for one upgrade: the missing resources, read afresh on
// every call (the price, the report and the payout each see the amounts of their moment), their
// gem price and the popup's texts.
class BuyResourcesInfoProvider {
public:
    using AbsentResources = tobrins::shop::BuyAbsentResourcesPriceProvider::AbsentResources;

    BuyResourcesInfoProvider(const balance::ILocaleInfo& locale,
                             const tobrins::shop::BuyAbsentResourcesPriceProvider& prices)
        : locale_(locale), prices_(prices) {}
    virtual ~BuyResourcesInfoProvider() = default;
    BuyResourcesInfoProvider(const BuyResourcesInfoProvider&) = delete;
    BuyResourcesInfoProvider& operator=(const BuyResourcesInfoProvider&) = delete;

    // Fills the popup with the texts and icons of what is missing; returns it.
    virtual BuyAbsentResourcesProvider& CreateUi(BuyAbsentResourcesProvider& popup) const = 0;
    // What is missing and has a gem price; scrolls, which have none, are not sold here.
    AbsentResources GetAbsentResources() const;

    platform::numeric::BigInteger BuyPrice() const { return prices_.GetPrice(GetAbsentResources()); }
    AbsentResources PriceList() const { return prices_.GetPriceList(GetAbsentResources()); }
    // Each missing amount through its resource's format, joined by single spaces.
    std::string AbsentResourcesWithLocale() const;
    // The readable amount of the first absent resource that is a T; empty when none is.
    template <typename T>
    std::string GetCount() const {
        for (const auto& [resource, amount] : GetAbsentResources()) {
            if (dynamic_cast<const T*>(resource) != nullptr) {
                return Readable(amount);
            }
        }
        return {};
    }

protected:
    // Everything the upgrade lacks, priced or not.
    virtual AbsentResources ReadAbsentResources() const = 0;
    const balance::ILocaleInfo& Locale() const { return locale_; }

private:
    static std::string Readable(const platform::numeric::BigInteger& amount);

    const balance::ILocaleInfo& locale_;
    const tobrins::shop::BuyAbsentResourcesPriceProvider& prices_;
};

}  // namespace tobrins::ui::popup::buyabsent
