/*
 * Adds currencies to the player's records and reports the gains to analytics and subscribers. A
 * payout first checks that its provider is set, and if not it logs the loss and returns. Otherwise
 * it raises the resource and then sends its event or stream value, so totals read for an event
 * already include the gain. The mode's records supply elixir, coins and the player's level, and
 * the other currencies come through their own providers. Lock and Unlock are meant to be called as
 * a pair around a reward animation.
 */
#include "meta/rewards/ResourceGiver.h"

#include "analytics/MiniGameEvents.h"
#include "common/BigIntExtensions.h"
#include "config/ChestSourceExtensions.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"
#include "userdata/ICompassResourceProvider.h"
#include "userdata/IConeResourceProvider.h"
#include "userdata/ICrystalResourceProvider.h"
#include "userdata/IHammerResourceProvider.h"
#include "userdata/IHardResourceProvider.h"
#include "userdata/IJettonsResourceProvider.h"
#include "userdata/IMysteryPageResourceProvider.h"
#include "userdata/IRareItemsResourceProvider.h"
#include "userdata/ModeRecords.h"

namespace tobrins::meta::rewards {

namespace resource_giver {

// Called in place of a payout when its provider is null. The log line carries the amount and
// source, since nothing else records what the player did not get.
void LogUnwired(const char* what, const platform::numeric::BigInteger& amount, const std::string& source) {
    platform::log::Logger::Error("Rewards> no {} payout is wired; {} from \"{}\" are not given", what,
                                 amount.ToString(), source);
}

// Sent as text to keep every digit. A double is exact only up to 2^53, so 9007199254740993 would
// be rounded to 9007199254740992.
platform::json::Value Text(const platform::numeric::BigInteger& value) {
    return platform::json::Value(value.ToString());
}

}  // namespace resource_giver

// Leaves the provider pointers at their in-class null, which is why the payouts below test them
// before use.
ResourceGiver::ResourceGiver() : AnalyticsEventBase(nullAnalytics_) {}

ResourceGiver::ResourceGiver(
    analytics::IAnalytics& analytics, userdata::ModeRecords& mode, userdata::IHardResourceProvider& hard,
    userdata::IJettonsResourceProvider& jettons, userdata::IMysteryPageResourceProvider& mysteryPages,
    userdata::ICrystalResourceProvider& crystals, userdata::IRareItemsResourceProvider& rareItems,
    userdata::IConeResourceProvider& cones, userdata::ICompassResourceProvider& compasses,
    userdata::IHammerResourceProvider& hammers, analytics::MiniGameEvents& miniGameEvents)
    : AnalyticsEventBase(analytics),
      mode_(&mode),
      hard_(&hard),
      jettons_(&jettons),
      mysteryPages_(&mysteryPages),
      crystals_(&crystals),
      rareItems_(&rareItems),
      cones_(&cones),
      compasses_(&compasses),
      hammers_(&hammers),
      miniGameEvents_(&miniGameEvents) {}

// The stored level counts from zero, so a stored 4 is reported as 5. It reads mode_ without a
// check, so callers must test mode_ first, as both analytics senders here do.
std::int32_t ResourceGiver::Level() const {
    return mode_->Persistent().ReadOnly().Data().Level + 1;
}

void ResourceGiver::GiveHard(const userdata::ResourceGiverData& data) {
    if (hard_ == nullptr) {
        resource_giver::LogUnwired("gem", data.Amount, data.Source);
        return;
    }
    hard_->HardResource().ReadWrite().IncrementWithRedraw(data.Amount, data.IsWithSound);
    analytics::AnalyticsEventInfo eventInfo("hard_get");
    eventInfo.Parameters.insert_or_assign("source", platform::json::Value(data.Source));
    eventInfo.Parameters.insert_or_assign("type", platform::json::Value(GetHardRewardAnalyticsType(data)));
    // The gained amount goes out in readable form, while the balance below is written with all its
    // digits.
    eventInfo.Parameters.insert_or_assign(
        "amount", platform::json::Value(common::BigIntExtensions::ToReadable(data.Amount)));
    // Read after the increment, so the balance includes this gain: 100 gems plus 20 reports 120.
    eventInfo.Parameters.insert_or_assign("amount_current",
                                          resource_giver::Text(hard_->HardResource().ReadOnly().Value()));
    Send(eventInfo);
}

void ResourceGiver::GiveElixir(const userdata::ResourceGiverData& data) {
    if (mode_ == nullptr) {
        resource_giver::LogUnwired("elixir", data.Amount, data.Source);
        return;
    }
    userdata::ResourceData& resources = mode_->Resource().ReadWrite();
    resources.Elixirs.IncrementWithRedraw(data.Amount, data.IsWithSound);
    // The running total grows beside the spendable balance but asks for no redraw. A new way of
    // granting elixir has to update both, or the two records drift apart.
    resources.ElixirsCummulative.IncrementWithoutRedraw(data.Amount);
    resources.ElixirsCummulative.SetBySource(data);
}

// Coins send no event and feed no stream from here.
void ResourceGiver::GiveSoft(const userdata::ResourceGiverData& data) {
    if (mode_ == nullptr) {
        resource_giver::LogUnwired("coin", data.Amount, data.Source);
        return;
    }
    mode_->Resource().ReadWrite().Soft.IncrementWithRedraw(data.Amount, data.IsWithSound);
}

// Later tests override earlier ones. A chest fills in the source only when the caller left it
// Undefined, whereas the known texts replace whatever was passed. For example, Undefined with a
// chest source becomes Chest, but with the text "jettonsShop" it ends as JettonsShop.
analytics::MiniGameCoinSource ResourceGiver::JettonSource(const userdata::ResourceGiverData& data,
                                                          analytics::MiniGameCoinSource source) {
    using Source = analytics::MiniGameCoinSource;
    if (source == Source::Undefined && data.ChestSource.has_value()) {
        source = Source::Chest;
    }
    if (data.Source == "Delayed rewards promotion") {
        source = Source::Promotion;
    } else if (data.Source == "dailyQuestReward") {
        source = Source::DailyTask;
    }
    if (data.Source == "jettonsShop" || data.Source == "jettonsShopBonusReward") {
        source = Source::JettonsShop;
    }
    return source;
}

void ResourceGiver::GiveJetton(const userdata::ResourceGiverData& data,
                               analytics::MiniGameCoinSource source) {
    if (jettons_ == nullptr) {
        resource_giver::LogUnwired("jetton", data.Amount, data.Source);
        return;
    }
    const analytics::MiniGameCoinSource reported = JettonSource(data, source);
    jettons_->JettonResource().IncrementWithRedraw(data.Amount, data.IsWithSound);
    // The event is optional: without miniGameEvents_ the jettons are still added and the stream
    // below still fires.
    if (miniGameEvents_ != nullptr) {
        miniGameEvents_->OnMiniGameCoinsGet(reported, data.Amount);
    }
    // Sent after the increment, so a subscriber that reads the balance sees the new one.
    jettonsGiven_.OnNext(data.Amount);
}

// The payout must come first, because the event reads the item's lifetime total and would
// otherwise miss this gain.
void ResourceGiver::GiveScrolls(const userdata::ResourceGiverData& data, common::RareItemType itemType) {
    GiveScrollsWithoutAnalytics(data, itemType);
    SendScrollsAnalytics(data, itemType);
}

void ResourceGiver::GiveScrollsWithoutAnalytics(const userdata::ResourceGiverData& data,
                                                common::RareItemType itemType) {
    if (rareItems_ == nullptr) {
        resource_giver::LogUnwired("scroll", data.Amount, data.Source);
        return;
    }
    rareItems_->RareItemsContainer().AddScrolls(itemType, data.Amount, data.Source);
}

// Can be called on its own after GiveScrollsWithoutAnalytics, when the caller wants to choose the
// moment of the event.
void ResourceGiver::SendScrollsAnalytics(const userdata::ResourceGiverData& data,
                                         common::RareItemType itemType) {
    // Returns without logging, as no payout is lost here. All three are needed: the item's total,
    // the crystal balance and the level.
    if (rareItems_ == nullptr || crystals_ == nullptr || mode_ == nullptr) {
        return;
    }
    // The item's total is read from the container, which makes the item when it is absent.
    const platform::numeric::BigInteger lifetime =
        rareItems_->RareItemsContainer().GetItemSafe(itemType).LifetimeValue;
    analytics::AnalyticsEventInfo eventInfo("scrolls_get",
                                            analytics::AnalyticsEventInfo::NonAppMetricaAnalytics());
    eventInfo.Parameters.insert_or_assign("level", platform::json::Value(Level()));
    eventInfo.Parameters.insert_or_assign("id", platform::json::Value(config::EnumName::Of(itemType)));
    eventInfo.Parameters.insert_or_assign("source", platform::json::Value(data.Source));
    eventInfo.Parameters.insert_or_assign("amount", resource_giver::Text(data.Amount));
    eventInfo.Parameters.insert_or_assign("amount_current", resource_giver::Text(lifetime));
    eventInfo.Parameters.insert_or_assign("soft2_currency",
                                          resource_giver::Text(crystals_->CrystalReadOnly().Value()));
    Send(eventInfo);
}

// True means that the kind is handled here, not that the player received something. The payouts
// return nothing, so a gem reward with no gem provider is logged and still answers true.
// scrollType matters for Scroll alone.
bool ResourceGiver::GiveCurrency(config::UniversalRewardType kind, const userdata::ResourceGiverData& data,
                                 common::RareItemType scrollType) {
    using config::UniversalRewardType;
    switch (kind) {
        case UniversalRewardType::Gem:
            GiveHard(data);
            return true;
        case UniversalRewardType::Elixir:
            GiveElixir(data);
            return true;
        case UniversalRewardType::Coin:
            GiveSoft(data);
            return true;
        case UniversalRewardType::MysteryPage:
            GiveMysteryPage(data);
            return true;
        case UniversalRewardType::Scroll:
            GiveScrolls(data, scrollType);
            return true;
        // Jettons, compasses and other kinds end here, and the caller must pay them in another
        // way.
        default:
            return false;
    }
}

void ResourceGiver::GiveMysteryPage(const userdata::ResourceGiverData& data) {
    if (mysteryPages_ == nullptr) {
        resource_giver::LogUnwired("mystery page", data.Amount, data.Source);
        return;
    }
    mysteryPages_->MysteryPageResource().IncrementWithRedraw(data.Amount, data.IsWithSound);
    // The pages are already added at this point. Missing crystals or mode records cost the event,
    // not the reward.
    if (crystals_ == nullptr || mode_ == nullptr) {
        return;
    }
    analytics::AnalyticsEventInfo eventInfo("pages_get");
    eventInfo.Parameters.insert_or_assign("level", platform::json::Value(Level()));
    eventInfo.Parameters.insert_or_assign("source", platform::json::Value(data.Source));
    eventInfo.Parameters.insert_or_assign("amount", resource_giver::Text(data.Amount));
    // This is the lifetime count, not the balance, so spending pages does not lower it.
    eventInfo.Parameters.insert_or_assign(
        "amount_current", resource_giver::Text(mysteryPages_->MysteryPageReadOnly().LifetimeValue));
    eventInfo.Parameters.insert_or_assign("soft2_currency",
                                          resource_giver::Text(crystals_->CrystalReadOnly().Value()));
    Send(eventInfo);
}

void ResourceGiver::GiveCones(const userdata::ConesGiverData& data) {
    if (cones_ == nullptr) {
        resource_giver::LogUnwired("cones", data.Amount, data.Source);
        return;
    }
    auto& cones = cones_->ConeResource();
    // Cached cones are neither added to the balance nor announced on the stream. They add up: 3
    // and then 2 leave 5 more in Cached.
    if (data.IsCache) {
        // Every cone collected after the line's end reaches the next line, not only the last one.
        cones.ReadWrite().Cached += data.Amount;
        // Needed in this branch too, because it returns before the save request below.
        cones.RequestSave();
        return;
    }
    cones.ReadWrite().IncrementWithRedraw(data.Amount, data.IsWithSound);
    cones.RequestSave();
    conesGiven_.OnNext(data.Amount);
}

void ResourceGiver::GiveCompass(const userdata::ResourceGiverData& data) {
    if (compasses_ == nullptr) {
        resource_giver::LogUnwired("compass", data.Amount, data.Source);
        return;
    }
    auto& compasses = compasses_->CompassResource();
    compasses.ReadWrite().IncrementWithRedraw(data.Amount, data.IsWithSound);
    compasses.RequestSave();
    analytics::AnalyticsEventInfo eventInfo("adventure_compass_get");
    eventInfo.Parameters.insert_or_assign("source", platform::json::Value(data.Source));
    // Sent as numbers rather than text, so amounts beyond 2^53 may lose their last digits in the
    // event. The stored balance is not affected.
    eventInfo.Parameters.insert_or_assign("amount", platform::json::Value(data.Amount.ToDouble()));
    eventInfo.Parameters.insert_or_assign("compass",
                                          platform::json::Value(compasses.ReadOnly().Value().ToDouble()));
    Send(eventInfo);
}

void ResourceGiver::GiveHammer(const userdata::ResourceGiverData& data) {
    if (hammers_ == nullptr) {
        resource_giver::LogUnwired("hammer", data.Amount, data.Source);
        return;
    }
    auto& hammers = hammers_->HammerResource();
    hammers.ReadWrite().IncrementWithRedraw(data.Amount, data.IsWithSound);
    hammers.RequestSave();
}

// All three counters are locked or none is. Unlock has the same condition, so a call that locked
// nothing is matched by one that unlocks nothing. The counters are reached through the read-only
// views, since holding back a redraw changes no saved value.
void ResourceGiver::Lock() {
    if (mode_ == nullptr || hard_ == nullptr || jettons_ == nullptr) {
        return;
    }
    mode_->Resource().ReadOnly().Elixirs.Lock();
    hard_->HardResource().ReadOnly().Lock();
    jettons_->JettonReadOnly().Lock();
}

void ResourceGiver::Unlock() {
    if (mode_ == nullptr || hard_ == nullptr || jettons_ == nullptr) {
        return;
    }
    mode_->Resource().ReadOnly().Elixirs.Unlock();
    hard_->HardResource().ReadOnly().Unlock();
    jettons_->JettonReadOnly().Unlock();
}

// The chest source is tested before the texts, so a reward that has one and also the text
// "jettonsShop" gets the chest's number, not 13.
std::int32_t ResourceGiver::GetHardRewardAnalyticsType(const userdata::ResourceGiverData& data) {
    if (data.ChestSource.has_value()) {
        return config::ChestSourceExtensions::ToAnalytics(*data.ChestSource);
    }
    if (data.Source == "dailyQuestReward" || data.Source == "dailyQuestHammersReward") {
        return 12;
    }
    if (data.Source == "jettonsShopBonusReward" || data.Source == "jettonsShop") {
        return 13;
    }
    return 0;
}

}  // namespace tobrins::meta::rewards
