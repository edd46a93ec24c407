/*
 * Turns purchases, gem spending, offers, subscription changes and play time into marketing events.
 * Most input arrives through the streams joined in Subscribe, while absent-resource purchases and
 * play time come by direct call. A shop, promotion, piggy bank, chain or cones purchase sends
 * "purchase", then a "ch_purchase" derived from it, and last checks its price tier. Gem purchases
 * send "ingame_purchase" and add to the spent gems in the statistics, which can set off the
 * Payer100 milestone. The marks of milestones and tiers already sent live in those same
 * statistics, and the gem pack slots in the global shop data.
 */
#include "analytics/marketing/MarketingEvents.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <set>
#include <string_view>
#include <system_error>

#include "ads/INoAdsService.h"
#include "analytics/AnalyticsPurchaseEventInfo.h"
#include "common/AnalyticsName.h"
#include "config/UniversalRewardType.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "shop/PruvoPurchaseProcessorName.h"
#include "shop/PurchaseEventType.h"
#include "userdata/CardResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/ElixirResource.h"
#include "userdata/ResourceBase.h"

namespace tobrins::analytics::marketing {

namespace {

// The log is a function-local static, so it is built on first use and shared by every later call.
const platform::log::FeatureLog& MarketingEventsLog() {
    static const platform::log::FeatureLog log("MarketingEvents");
    return log;
}

// The store reports a subscription so.
constexpr std::int32_t MarketingSubscriptionProductType = 2;
// Stands for "no index": SendChPurchase leaves the parameter out when it gets this value.
constexpr std::int32_t MarketingNoIndex = -1;

// Accepts an id only if the whole text is one 32-bit number: "12" gives 12, while "12a", "+5", an
// empty id or a number out of range gives no value.
std::optional<std::int32_t> MarketingParseIndex(const std::string& id) {
    std::int32_t value = 0;
    const char* end = id.data() + id.size();
    const auto [last, error] = std::from_chars(id.data(), end, value);
    if (id.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

MarketingEvents::MarketingEvents(IAnalytics& analytics, MarketingEventsSources sources)
    : AnalyticsEventBase(analytics, "MarketingEvents"), sources_(std::move(sources)) {
    // Both tables are read from sources_, which has taken over the parameter's content by now; the
    // moved-from parameter must not be read here.
    SetRanges();
    SetInAppPriceMapping();
}

// Cuts the comma-separated tier text into ranges and numbers them from 1 in text order. The number
// becomes part of the event name and of the saved mark, so putting a new range in front shifts the
// names of all later ones.
void MarketingEvents::SetRanges() {
    marketingRanges_.clear();
    const std::string_view text = sources_.MarketingPricesTiers;
    std::int32_t tier = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        // An empty piece takes no tier number: with two commas in a row between two ranges, the
        // ranges still become tiers 1 and 2. An empty text or a trailing comma adds nothing.
        if (end > start) {
            marketingRanges_.emplace(++tier, config::Range(text.substr(start, end - start)));
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
}

// Fills the lookup from product id to price that OnRealPurchase uses to choose a tier.
void MarketingEvents::SetInAppPriceMapping() {
    inAppPriceMapping_.clear();
    for (const auto& [productId, price] : sources_.InAppPrices) {
        inAppPriceMapping_.emplace(productId, price);
    }
}

// Every callback captures this, so the subscriptions must not outlive the object. Each handler
// runs inside Guard under its own name; the two handlers without a stream here,
// OnAbsentResourcePurchased and OnTotalTimeInGameUpdate, call Guard themselves.
void MarketingEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.BeforeProcessPurchase.Subscribe([this](const shop::PurchaseInfo& purchase) {
        Guard("OnBeforeProcessPurchase", [&] { OnBeforeProcessPurchase(purchase); });
    }));
    // Activations, shop purchases and promotion purchases each come as a list of streams, and all
    // streams of one list lead to the same handler. An empty list simply adds no subscription.
    for (const auto& activated : sources_.PromotionActivated) {
        disposable.Add(activated.Subscribe([this](const std::pair<std::string, std::string>& promotion) {
            Guard("OnPromotionActivated", [&] { OnPromotionActivated(promotion.first, promotion.second); });
        }));
    }
    for (const auto& purchased : sources_.ShopPurchased) {
        disposable.Add(purchased.Subscribe([this](const shop::PurchaseInfo& purchase) {
            Guard("OnShopPurchased", [&] { OnShopPurchased(purchase); });
        }));
    }
    for (const auto& purchased : sources_.PromotionPurchased) {
        disposable.Add(purchased.Subscribe([this](const shop::PromotionPurchase& purchase) {
            Guard("OnPromotionPurchased", [&] { OnPromotionPurchased(purchase); });
        }));
    }
    disposable.Add(sources_.PromotionBought.Subscribe([this](const shop::PromotionBoughtData& data) {
        Guard("OnPromotionBought", [&] { OnPromotionBought(data); });
    }));
    disposable.Add(sources_.ChainBought.Subscribe([this](const MarketingChainPurchase& bought) {
        Guard("OnChainBought", [&] { OnChainBought(bought); });
    }));
    disposable.Add(sources_.InGamePurchased.Subscribe([this](const shop::PurchaseEvent& purchase) {
        Guard("OnInGamePurchased", [&] { OnInGamePurchased(purchase); });
    }));
    disposable.Add(sources_.JettonsShopPurchased.Subscribe([this](const config::JettonsShopSlot& slot) {
        Guard("OnJettonShopPurchased", [&] { OnJettonShopPurchased(slot); });
    }));
    disposable.Add(sources_.ConesPremiumPurchased.Subscribe([this](const shop::PurchaseInfo& purchase) {
        Guard("OnConesPremiumPurchased", [&] { OnConesPremiumPurchased(purchase); });
    }));
    disposable.Add(sources_.SubscriptionRenewed.Subscribe([this](const shop::PurchaseInfo& purchase) {
        Guard("OnSubscriptionRenewed", [&] { OnSubscriptionRenewed(purchase); });
    }));
    disposable.Add(
        sources_.SubscriptionCanceled.Subscribe([this](const shop::SubscriptionCanceledInfo& info) {
            Guard("OnSubscriptionCanceled", [&] { OnSubscriptionCanceled(info); });
        }));
    disposable.Add(sources_.PiggyBankPurchased.Subscribe([this](const shop::PurchaseInfo& purchase) {
        Guard("OnPiggyBankPurchased", [&] { OnPiggyBankPurchased(purchase); });
    }));
    disposable.Add(sources_.GemPromotionStarted.Subscribe([this](const MarketingGemPromotion& promotion) {
        Guard("OnPromotionGemsStarted", [&] { OnPromotionGemsStarted(promotion); });
    }));
}

// The saved level counts from zero and the reports from one: a saved 0 is sent as 1, a saved 4 as
// 5. Without a source the level is 1.
std::int32_t MarketingEvents::Level() const {
    return sources_.SavedLevel ? sources_.SavedLevel() + 1 : 1;
}

// Gives 1 for ads disabled permanently, 2 for temporarily and 0 for neither or for no service. The
// permanent case is asked first, so it wins when both hold.
std::int32_t MarketingEvents::NoAdsCode() const {
    if (sources_.NoAds == nullptr) {
        return 0;
    }
    if (sources_.NoAds->AreAdsDisabledPermanent()) {
        return 1;
    }
    return sources_.NoAds->AreAdsDisabledTemporary() ? 2 : 0;
}

// Real money.

void MarketingEvents::OnBeforeProcessPurchase(const shop::PurchaseInfo& purchase) {
    // The manager counts a purchase once it is paid out, so the first one finds none counted; a
    // declined one comes again before it is counted, and the mark keeps the milestone to one.
    if (sources_.Statistics->ReadOnly().Purchases == 0 &&
        !WasSent(sources_.Statistics->ReadOnly(), FirstPurchase)) {
        // The mark is set ahead of the send, so a send that throws leaves the milestone marked and
        // it is not tried again.
        MarkSent(*sources_.Statistics, FirstPurchase);
        AnalyticsEventInfo first(FirstPurchase, AnalyticsEventInfo::AllAnalytics());
        Send(first);
    }
    // These two run for every purchase that reaches this handler, not just the first;
    // TrySendPayer100Event keeps its own mark against repeats.
    SendPurchaseChannel(purchase);
    TrySendPayer100Event();
}

// Sends the store's own view of a purchase, with price, currency, receipt and transaction id,
// through SendPurchaseEvent instead of Send. Both a purchase about to be processed and a
// subscription renewal come through here.
void MarketingEvents::SendPurchaseChannel(const shop::PurchaseInfo& purchase) {
    AnalyticsPurchaseEventInfo event("purchase");
    event.Parameters.insert_or_assign("item_id", purchase.Product.DefinitionId);
    event.Parameters.insert_or_assign("price", purchase.Product.LocalizedPrice);
    event.Parameters.insert_or_assign("currency", purchase.Product.IsoCurrencyCode);
    event.Parameters.insert_or_assign("receipt", purchase.Product.Receipt);
    event.Parameters.insert_or_assign("transaction_id", purchase.Product.TransactionId);
    SendPurchaseEvent(event);
}

// Reports a shop purchase as type 1. The slot index is kept apart from the "purchase" parameters
// and handed to SendChPurchase, so it appears in "ch_purchase" alone.
void MarketingEvents::OnShopPurchased(const shop::PurchaseInfo& purchase) {
    AnalyticsEventInfo event("purchase", AnalyticsEventInfo::NonAppMetricaAnalytics());
    event.Parameters.insert_or_assign("type", 1);
    event.Parameters.insert_or_assign("offer_id", purchase.Id);
    event.Parameters.insert_or_assign("value", purchase.BoughtProductInfo.Price);
    std::int32_t index = MarketingNoIndex;
    const bool gemShop = purchase.Processor == shop::ToString(shop::PruvoPurchaseProcessorName::Shop);
    const bool jettonsShop =
        purchase.Processor == shop::ToString(shop::PruvoPurchaseProcessorName::JettonsShop);
    // For the gem shop "content_id" carries the slot's bonus percent. If the source is unset or
    // has no bonus for this id, the parameter stays out and "ch_purchase" falls back to its own
    // default.
    if (gemShop && sources_.GemSlotBonusPercent) {
        if (const std::optional<std::int32_t> bonus = sources_.GemSlotBonusPercent(purchase.Id)) {
            event.Parameters.insert_or_assign("content_id", *bonus);
        }
    }
    // Only these two shops are expected to use numeric ids. An id that does not parse is logged,
    // and the purchase is still reported, just without an index.
    if (gemShop || jettonsShop) {
        if (const std::optional<std::int32_t> parsed = MarketingParseIndex(purchase.Id)) {
            index = *parsed;
        } else {
            MarketingEventsLog().Error("Failed to parse id '{}' into an integer. Processor: {}", purchase.Id,
                                       purchase.Processor);
        }
    }
    Send(event);
    TrySendGameSlotPurchasedEvent(purchase);
    // SendChPurchase reads type, offer and content back out of the event, so all of them must be
    // filled in before this call.
    SendChPurchase(event, purchase, index);
    OnRealPurchase(purchase.Product.DefinitionId);
}

void MarketingEvents::OnPromotionPurchased(const shop::PromotionPurchase& purchase) {
    AnalyticsEventInfo event("purchase", AnalyticsEventInfo::NonAppMetricaAnalytics());
    event.Parameters.insert_or_assign("type", 2);
    event.Parameters.insert_or_assign("offer_id", purchase.PromotionId);
    event.Parameters.insert_or_assign("value", purchase.Info.BoughtProductInfo.Price);
    // A content id that is empty or merely repeats the promotion id says nothing new and is left
    // out.
    if (!purchase.ContentId.empty() && purchase.ContentId != purchase.PromotionId) {
        event.Parameters.insert_or_assign("content_id", purchase.ContentId);
    }
    Send(event);
    SendChPurchase(event, purchase.Info, MarketingNoIndex);
    OnRealPurchase(purchase.Info.Product.DefinitionId);
}

// Shares type 2 with promotions, but sends the content id as it is, even when it is empty or equal
// to the offer id.
void MarketingEvents::OnPiggyBankPurchased(const shop::PurchaseInfo& purchase) {
    AnalyticsEventInfo event("purchase", AnalyticsEventInfo::NonAppMetricaAnalytics());
    event.Parameters.insert_or_assign("type", 2);
    event.Parameters.insert_or_assign("offer_id", purchase.Id);
    event.Parameters.insert_or_assign("content_id", purchase.ContentId);
    event.Parameters.insert_or_assign("value", purchase.BoughtProductInfo.Price);
    Send(event);
    SendChPurchase(event, purchase, MarketingNoIndex);
    OnRealPurchase(purchase.Product.DefinitionId);
}

void MarketingEvents::OnChainBought(const MarketingChainPurchase& bought) {
    const shop::PurchaseInfo& purchase = bought.Purchase;
    AnalyticsEventInfo event("purchase", AnalyticsEventInfo::NonAppMetricaAnalytics());
    event.Parameters.insert_or_assign("type", 3);
    event.Parameters.insert_or_assign("offer_id", purchase.Id);
    event.Parameters.insert_or_assign("content_id", purchase.ContentId);
    event.Parameters.insert_or_assign("value", purchase.BoughtProductInfo.Price);
    Send(event);
    // The chain's Number goes out as the "index" of "ch_purchase"; the plain "purchase" event does
    // not carry it.
    SendChPurchase(event, purchase, bought.Number);
    OnRealPurchase(purchase.Product.DefinitionId);
}

// Shares type 3 with chain purchases but sets no "content_id", so "ch_purchase" gets an empty
// string there unless the product is a subscription.
void MarketingEvents::OnConesPremiumPurchased(const shop::PurchaseInfo& purchase) {
    AnalyticsEventInfo event("purchase", AnalyticsEventInfo::AllAnalytics());
    event.Parameters.insert_or_assign("type", 3);
    event.Parameters.insert_or_assign("offer_id", purchase.Id);
    event.Parameters.insert_or_assign("value", purchase.BoughtProductInfo.Price);
    Send(event);
    SendChPurchase(event, purchase, MarketingNoIndex);
    OnRealPurchase(purchase.Product.DefinitionId);
}

// Builds "ch_purchase" from two places: type and offer are copied from the "purchase" event, while
// price, currency and transaction come from the store product. Its "value" is therefore the
// localized price, not the BoughtProductInfo price that the "purchase" event holds.
void MarketingEvents::SendChPurchase(const AnalyticsEventInfo& purchaseEvent,
                                     const shop::PurchaseInfo& purchase, std::int32_t index) {
    platform::json::Value contentId;
    // A subscription's content id is taken from the purchase itself, whatever the event holds.
    // Other products use the event's "content_id", or an empty string if it has none, so the
    // parameter is present in every "ch_purchase".
    if (purchase.BoughtProductInfo.ProductType == MarketingSubscriptionProductType) {
        contentId = purchase.ContentId;
    } else if (const platform::json::Value* given = purchaseEvent.Find("content_id")) {
        contentId = *given;
    } else {
        contentId = std::string();
    }
    AnalyticsEventInfo event("ch_purchase", AnalyticsEventInfo::NonAppsFlyerAnalytics());
    const platform::json::Value* type = purchaseEvent.Find("type");
    const platform::json::Value* offerId = purchaseEvent.Find("offer_id");
    // A parameter missing from the source event is sent as a default JSON value, so the key is
    // still there.
    event.Parameters.insert_or_assign("type", type != nullptr ? *type : platform::json::Value());
    event.Parameters.insert_or_assign("offer_id", offerId != nullptr ? *offerId : platform::json::Value());
    event.Parameters.insert_or_assign("value", purchase.Product.LocalizedPrice);
    event.Parameters.insert_or_assign("currency", purchase.Product.IsoCurrencyCode);
    event.Parameters.insert_or_assign("content_id", contentId);
    event.Parameters.insert_or_assign("transaction_id", purchase.Product.TransactionId);
    event.Parameters.insert_or_assign("no_ads", NoAdsCode());
    if (index != MarketingNoIndex) {
        event.Parameters.insert_or_assign("index", index);
    }
    Send(event);
}

// Looks up the configured price instead of the localized one, which keeps tiers independent of the
// buyer's currency. A product without a configured price reports no tier.
void MarketingEvents::OnRealPurchase(const std::string& productId) {
    const auto found = inAppPriceMapping_.find(productId);
    if (found != inAppPriceMapping_.end()) {
        OnPurchaseSendTier(found->second);
    }
}

// Sends a tier's event once per saved statistics. The first range found to hold the price decides,
// and a price outside all ranges sends nothing.
void MarketingEvents::OnPurchaseSendTier(double price) {
    for (const auto& [tier, range] : marketingRanges_) {
        if (!range.InRange(price)) {
            continue;
        }
        const std::string name = "purchase_tier_" + std::to_string(tier);
        const std::vector<std::string>& sent = sources_.Statistics->ReadOnly().SentMarketingPricesTiers;
        // An already sent tier ends the search instead of moving on, so with overlapping ranges a
        // repeated price does not set off a second tier.
        if (std::find(sent.begin(), sent.end(), name) != sent.end()) {
            return;
        }
        AnalyticsEventInfo event(name, AnalyticsEventInfo::AllAnalytics());
        Send(event);
        // The full name, such as "purchase_tier_3", is what gets stored and compared, so changing
        // the prefix would make every tier count as unsent.
        sources_.Statistics->ReadWrite().SentMarketingPricesTiers.push_back(name);
        sources_.Statistics->RequestSave();
        return;
    }
}

// Reports the first purchase from each gem slot to AppsFlyer. It needs both the product list and
// the global shop data, and sends nothing when either is absent or the product is not in the list.
void MarketingEvents::TrySendGameSlotPurchasedEvent(const shop::PurchaseInfo& purchase) {
    if (!sources_.ActiveGemProducts || sources_.GlobalShop == nullptr) {
        return;
    }
    const std::vector<std::string> products = sources_.ActiveGemProducts();
    const auto found = std::find(products.begin(), products.end(), purchase.Product.DefinitionId);
    if (found == products.end()) {
        return;
    }
    // The slot is the product's place in the active list, counted from 1: the third product gives
    // slot 3 and "purchase_ruby_3". The order of that list therefore decides the event name.
    const auto slot = static_cast<std::int32_t>(found - products.begin()) + 1;
    if (sources_.GlobalShop->ReadOnly().PurchasedGemPacksSlotIndexes().count(slot) != 0) {
        return;
    }
    AnalyticsEventInfo event("purchase_ruby_" + std::to_string(slot),
                             AnalyticsEventInfo::Targets({common::AnalyticsName::AppsFlyer}));
    Send(event);
    // The slot is remembered, not the product, so another product later placed in the same slot
    // sends no event either.
    sources_.GlobalShop->ReadWrite().PurchasedGemPacksSlotIndexes.insert(slot);
}

// Reached from two sides: before any purchase is processed, and from CountSpentGems once enough
// gems are spent. Whichever comes first sends the milestone, and the mark stops the other.
void MarketingEvents::TrySendPayer100Event() {
    const userdata::StatisticsData& statistics = sources_.Statistics->ReadOnly();
    // Players whose first installed version is below Payer100VersionMin are left out for good, and
    // no mark is set for them.
    if (statistics.AppInstallVersionObject() < Payer100VersionMin) {
        return;
    }
    if (WasSent(statistics, Payer100)) {
        return;
    }
    MarkSent(*sources_.Statistics, Payer100);
    AnalyticsEventInfo event(Payer100, AnalyticsEventInfo::AllAnalytics());
    Send(event);
}

// Gems.

void MarketingEvents::OnInGamePurchased(const shop::PurchaseEvent& purchase) {
    // Without a slot id the purchase is logged with its data and dropped: no event goes out and
    // its gems are not added to the spent total.
    if (purchase.SlotId.empty()) {
        platform::json::Value::Object data;
        data.emplace_back("Type", static_cast<std::int32_t>(purchase.Type));
        data.emplace_back("Amount", purchase.Amount);
        data.emplace_back("SlotId", purchase.SlotId);
        platform::json::Value::Object dump;
        dump.emplace_back("data", platform::json::Value(std::move(data)));
        MarketingEventsLog().Error("Analytics error: SlotId is null or empty.\n{}",
                                   platform::json::Dump(platform::json::Value(std::move(dump)),
                                                        platform::json::Formatting::Indented));
        return;
    }
    AnalyticsEventInfo event("ingame_purchase", AnalyticsEventInfo::AllAnalytics());
    event.Parameters.insert_or_assign("slot_id", purchase.SlotId);
    event.Parameters.insert_or_assign("type", shop::PurchaseEventTypeExtensions::ToAnalytics(purchase.Type));
    event.Parameters.insert_or_assign("amount", purchase.Amount);
    event.Parameters.insert_or_assign("level", Level());
    Send(event);
    // The amount is widened to a BigInteger because CountSpentGems does its sum without a 64-bit
    // limit.
    CountSpentGems(platform::numeric::BigInteger(purchase.Amount));
}

void MarketingEvents::OnJettonShopPurchased(const config::JettonsShopSlot& slot) {
    // Slots priced in another resource are skipped, since both the event and the spent total deal
    // in gems.
    if (slot.Price.Resource != config::UniversalRewardType::Gem) {
        return;
    }
    AnalyticsEventInfo event("ingame_purchase", AnalyticsEventInfo::AllAnalytics());
    event.Parameters.insert_or_assign("slot_id", slot.SlotId);
    event.Parameters.insert_or_assign("type", 9);
    event.Parameters.insert_or_assign("amount", slot.Price.Amount);
    event.Parameters.insert_or_assign("level", Level());
    Send(event);
    CountSpentGems(slot.Price.Amount);
}

void MarketingEvents::OnPromotionBought(const shop::PromotionBoughtData& data) {
    // A real-money price must not reach CountSpentGems, where it would be added up as gems.
    if (data.IsForeRealMoney) {
        return;
    }
    AnalyticsEventInfo event("ingame_purchase", AnalyticsEventInfo::AllAnalytics());
    event.Parameters.insert_or_assign("type", 8);
    event.Parameters.insert_or_assign("amount", data.Price);
    // Gives 1 in the main mode and 2 outside it; with no source for the mode, 1 is assumed.
    event.Parameters.insert_or_assign("event_type", sources_.IsMainMode && !sources_.IsMainMode() ? 2 : 1);
    event.Parameters.insert_or_assign("level", Level());
    event.Parameters.insert_or_assign("offer_id", data.PromotionId);
    event.Parameters.insert_or_assign("content_id", data.ContentId.empty()
                                                        ? platform::json::Value()
                                                        : platform::json::Value(data.ContentId));
    Send(event);
    CountSpentGems(platform::numeric::BigInteger(data.Price));
}

void MarketingEvents::OnAbsentResourcePurchased(
    const std::vector<std::pair<const userdata::ResourceBase*, platform::numeric::BigInteger>>& prices) {
    // Sends one event per resource but counts the gems once, as a sum, after the loop: prices of
    // 30 and 80 give two events and a single addition of 110.
    Guard("OnAbsentResourcePurchased", [&] {
        platform::numeric::BigInteger total(0);
        for (const auto& [resource, price] : prices) {
            // A type that matches none of the casts is logged and still reported as AbsentOther,
            // with its price counted. A null resource ends up here too, because dynamic_cast of
            // null gives null.
            std::int32_t type = AbsentOther;
            if (dynamic_cast<const userdata::CardResource*>(resource) != nullptr) {
                type = AbsentCards;
            } else if (dynamic_cast<const userdata::CrystalResource*>(resource) != nullptr) {
                type = AbsentCrystals;
            } else if (dynamic_cast<const userdata::ElixirResource*>(resource) != nullptr) {
                type = AbsentElixir;
            } else {
                MarketingEventsLog().Error("Unexpected resource type provided. Type:{}",
                                           resource != nullptr ? resource->LocaleToken() : "null");
            }
            AnalyticsEventInfo event("ingame_purchase", AnalyticsEventInfo::AllAnalytics());
            event.Parameters.insert_or_assign("type", type);
            // The price goes out as text, which keeps every digit of a number that may be larger
            // than 64 bits.
            event.Parameters.insert_or_assign("amount", price.ToString());
            event.Parameters.insert_or_assign("level", Level());
            event.Parameters.insert_or_assign("slot_id", platform::json::Value());
            Send(event);
            total += price;
        }
        CountSpentGems(total);
    });
}

// Adds to the saved total and holds it within 64 bits. The sum is made as a BigInteger first,
// because a signed 64-bit addition could overflow: a total 5 below the maximum plus 10 is stored
// as the maximum.
void MarketingEvents::CountSpentGems(const platform::numeric::BigInteger& amount) {
    userdata::StatisticsData& statistics = sources_.Statistics->ReadWrite();
    const platform::numeric::BigInteger sum =
        platform::numeric::BigInteger(statistics.SpentGemsCount) + amount;
    if (sum.FitsInt64()) {
        statistics.SpentGemsCount = sum.ToInt64();
    } else {
        // The sign of the sum tells which end of the range was passed, and the total stays at that
        // limit.
        const bool above = sum > platform::numeric::BigInteger(0);
        statistics.SpentGemsCount =
            above ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
        MarketingEventsLog().Error("The gems spent ({}) leave the 64-bit range; {} is kept", sum.ToString(),
                                   statistics.SpentGemsCount);
    }
    // Checks the total, not the single purchase: 60 gems and then 45 make 105, and the second
    // purchase triggers the attempt. Every later one passes this test too, so the single send
    // rests on the mark.
    if (statistics.SpentGemsCount > 99) {
        TrySendPayer100Event();
    }
}

// Offers.

void MarketingEvents::OnPromotionActivated(const std::string& promotionId, const std::string& contentId) {
    // The promotion must be known before anything is built, as the offer id comes from its
    // parameters. An unset lookup is treated like an unknown promotion and logged.
    const std::optional<MarketingPromotion> promotion =
        sources_.FindPromotion ? sources_.FindPromotion(promotionId) : std::nullopt;
    if (!promotion) {
        MarketingEventsLog().Error(
            "The activated promotion '{}' is not among the promotion parameters; "
            "no offer_get is sent",
            promotionId);
        return;
    }
    AnalyticsEventInfo::ParameterMap parameters;
    parameters.insert_or_assign("offer_id", promotion->Id);
    parameters.insert_or_assign("level", Level());
    if (!contentId.empty() && contentId != promotionId) {
        parameters.insert_or_assign("content_id", contentId);
    }
    const std::optional<std::vector<std::string>> contents =
        sources_.MultiContentIds ? sources_.MultiContentIds(promotionId) : std::nullopt;
    // A promotion with several contents sends one "offer_get" for each, the id replacing any
    // "content_id" set above. A list that is present but empty sends none, because the return
    // skips the single event below.
    if (contents) {
        for (const std::string& content : *contents) {
            parameters.insert_or_assign("content_id", content);
            SendOfferGetEvent(parameters, promotionId);
        }
        return;
    }
    SendOfferGetEvent(parameters, promotionId);
}

// Looks the promotion up again for its type and duration, and writes them to the event built from
// the parameters. The caller's map stays unchanged, so the loop over several contents can reuse
// it.
void MarketingEvents::SendOfferGetEvent(const AnalyticsEventInfo::ParameterMap& parameters,
                                        const std::string& promotionId) {
    const std::optional<MarketingPromotion> promotion =
        sources_.FindPromotion ? sources_.FindPromotion(promotionId) : std::nullopt;
    if (!promotion) {
        return;
    }
    AnalyticsEventInfo event("offer_get", AnalyticsEventInfo::AllAnalytics(), parameters);
    // Offers use the same type numbers as purchases: 2 for a promotion, 3 for a chain;
    // OnPromotionGemsStarted sends 1.
    event.Parameters.insert_or_assign("type", promotion->IsChain ? 3 : 2);
    event.Parameters.insert_or_assign("duration", promotion->TimerDurationSeconds);
    Send(event);
}

// Has all its data in the message, so it needs no promotion lookup and sends straight away.
void MarketingEvents::OnPromotionGemsStarted(const MarketingGemPromotion& promotion) {
    AnalyticsEventInfo event("offer_get", AnalyticsEventInfo::AllAnalytics());
    event.Parameters.insert_or_assign("offer_id", promotion.Id);
    event.Parameters.insert_or_assign("content_id", promotion.SegmentId);
    event.Parameters.insert_or_assign("level", Level());
    event.Parameters.insert_or_assign("type", 1);
    event.Parameters.insert_or_assign("duration", promotion.DurationSeconds);
    Send(event);
}

// The VIP subscription.

void MarketingEvents::OnSubscriptionRenewed(const shop::PurchaseInfo& purchase) {
    // A renewal goes out as a store purchase as well as "vip_continue". It does not pass through
    // OnRealPurchase, so it sets off no price tier.
    SendPurchaseChannel(purchase);
    AnalyticsEventInfo event("vip_continue", AnalyticsEventInfo::AllAnalytics());
    event.Parameters.insert_or_assign("offer_id", purchase.Id);
    event.Parameters.insert_or_assign("content_id", purchase.ContentId);
    Send(event);
}

// The ids come from the cancel message itself, and no purchase event is sent.
void MarketingEvents::OnSubscriptionCanceled(const shop::SubscriptionCanceledInfo& info) {
    AnalyticsEventInfo event("vip_cancel", AnalyticsEventInfo::AllAnalytics());
    event.Parameters.insert_or_assign("offer_id", info.PromotionId);
    event.Parameters.insert_or_assign("content_id", info.ContentId);
    event.Parameters.insert_or_assign("cancel_data", info.CancelDate);
    Send(event);
}

// Play time.

void MarketingEvents::OnTotalTimeInGameUpdate(std::int64_t previous, std::int64_t current) {
    Guard("OnTotalTimeInGameUpdate", [&] {
        // Holds just for the update that crosses the limit, from below to at or above it, which is
        // why no mark is stored. If the crossing comes more than 24 hours after the install, or
        // that time is unknown, the event is not sent.
        if (previous < Playtime70Seconds && current >= Playtime70Seconds && sources_.TimeSinceInstall &&
            sources_.TimeSinceInstall() <= std::chrono::hours(24)) {
            AnalyticsEventInfo event("playtime70_1d", AnalyticsEventInfo::AllAnalytics());
            Send(event);
        }
        // The earlier time is compared in whole minutes: 7799 s divides to 129 and still counts as
        // before the limit, 7800 s gives 130 and does not. Unlike the check above, this one has no
        // limit on time since install.
        if (current >= Playtime130Seconds && previous / 60 <= 129) {
            AnalyticsEventInfo event("playtime130", AnalyticsEventInfo::AllAnalytics());
            Send(event);
        }
    });
}

}  // namespace tobrins::analytics::marketing
