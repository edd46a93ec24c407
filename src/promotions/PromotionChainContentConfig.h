#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/json/JsonAttributes.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/EnumBuilder.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// How one link of a chain is paid. Configs and records write it by name; never renumber.
enum class ChainContentItemPriceType : std::int32_t {
    Free = 0,
    // A store purchase for real money.
    Real = 1,
    // A rewarded ad.
    Ads = 2,
};

inline void Describe(platform::reflect::EnumBuilder<ChainContentItemPriceType>& type) {
    type.Name("ChainContentItemPriceType")
        .Value("Free", ChainContentItemPriceType::Free)
        .Value("Real", ChainContentItemPriceType::Real)
        .Value("Ads", ChainContentItemPriceType::Ads)
        .TypeAttribute(platform::json::EnumAsName{});
}

// One link of a chain content: its price and its reward lines.
struct PromotionChainContentItemsConfig {
    ChainContentItemPriceType PriceType = ChainContentItemPriceType::Free;
    // Read with the config; the store's own price is what is shown.
    std::string Price;
    // The store product id of a real-money link, on every platform.
    std::string AndroidId;
    std::string IOSId;
    std::vector<config::ContentConfig> Items;

    friend bool operator==(const PromotionChainContentItemsConfig&,
                           const PromotionChainContentItemsConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionChainContentItemsConfig>& type) {
        using C = PromotionChainContentItemsConfig;
        type.Name("PromotionChainContentItemsConfig")
            .Field("PriceType", &C::PriceType, "priceType")
            .Field("Price", &C::Price, "price")
            .Field("AndroidId", &C::AndroidId, "androidId")
            .Field("IOSId", &C::IOSId, "iOSId")
            .Field("Items", &C::Items, "items");
    }
};

// The links of one chain content by link number (from 1; the chain stops at the first missing number).
using PromotionChainLinksConfig = platform::json::OrderedMap<std::int32_t, PromotionChainContentItemsConfig>;

// The contents of the chain promotions: content id -> its links. In JSON it is the map itself.
class PromotionChainContentConfig
    : public platform::json::OrderedMap<std::string, PromotionChainLinksConfig> {
public:
    // The link of number index + 1 of the content; none when the content or the link is missing.
    const PromotionChainContentItemsConfig* TryGetLink(const std::string& contentId,
                                                       std::int32_t index) const;
    // The reward lines of link number index + 1; false when the content or the link is missing.
    bool TryGetContentList(const std::string& contentId, std::int32_t index,
                           std::vector<config::ContentConfig>& items) const;
    // The largest link number of the content; 0 when it has none.
    std::int32_t LastLinkNumber(const std::string& contentId) const;
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionChainContentItemsConfig)
