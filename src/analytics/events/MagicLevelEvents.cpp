/*
 * Turns magic level changes, item level changes and the opening of one window into analytics
 * events. Subscribe connects each source to a sender, and each handler runs inside Guard. Currency
 * amounts and levels are read from the sources when an event is built, so they show the state at
 * that moment. A change to magic level 2 or 3 also sends a milestone and, under time or spending
 * limits, one attribution copy recorded in the statistics.
 */
#include "analytics/events/MagicLevelEvents.h"

#include <utility>

#include <fmt/format.h>

#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"

namespace tobrins::analytics::events {

namespace {

// A value without a registered name is given as its number in text, so the result is still usable
// as an item name.
template <typename E>
std::string MagicLevelEventsEnumName(E value) {
    const std::string* name = platform::reflect::EnumInfoOf<E>().NameOf(static_cast<std::int64_t>(value));
    return name != nullptr ? *name : std::to_string(static_cast<std::int64_t>(value));
}

}  // namespace

std::string MagicLevelEvents::ItemName(common::RareItemType type) {
    return MagicLevelEventsEnumName(type);
}

std::string MagicLevelEvents::ItemName(common::LegendaryItemType type) {
    return MagicLevelEventsEnumName(type);
}

MagicLevelEvents::MagicLevelEvents(IAnalytics& analytics,
                                   userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                                   MagicLevelEventsSources sources)
    : AnalyticsEventBase(analytics, "MagicLevelEvents"),
      statistics_(statistics),
      sources_(std::move(sources)) {}

void MagicLevelEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    disposable.Add(sources_.WindowsOpen.Subscribe([this](const std::string& window) {
        // The source reports every window by name; only the configured one leads to an event.
        if (window == sources_.MagicLevelWindow) {
            Guard("magic_open", [this] { SendMagicOpen(); });
        }
    }));
    disposable.Add(sources_.MagicLevelChanged.Subscribe(
        [this](std::int32_t) { Guard("OnMagicLevelChanged", [this] { OnMagicLevelChanged(); }); }));
    disposable.Add(sources_.RareItemLevelChanged.Subscribe([this](common::RareItemType type) {
        Guard("magic_get", [&] { SendMagicGet(MagicGetType::RareItem, sources_.RareItem(type)); });
    }));
    disposable.Add(sources_.LegendaryItemLevelChanged.Subscribe([this](common::LegendaryItemType type) {
        Guard("magic_get", [&] { SendMagicGet(MagicGetType::LegendaryItem, sources_.LegendaryItem(type)); });
    }));
}

void MagicLevelEvents::SendMagicOpen() {
    platform::numeric::BigInteger needed = sources_.MagicPointsNextLevel() - sources_.MagicPoints();
    // With 150 points against a threshold of 120 the difference is -30, and 0 is sent instead.
    if (needed < 0) {
        needed = 0;
    }
    AnalyticsEventInfo info("magic_open", AnalyticsEventInfo::NonAppMetricaAnalytics());
    info.Parameters.insert_or_assign("amount", needed);
    info.Parameters.insert_or_assign("soft_currency", fmt::format("{}", sources_.Elixir()));
    info.Parameters.insert_or_assign("soft2_currency", fmt::format("{}", sources_.Crystals()));
    Send(info);
}

void MagicLevelEvents::OnMagicLevelChanged() {
    AnalyticsEventInfo levelUp("magic_levelup", AnalyticsEventInfo::AllAnalytics());
    levelUp.Parameters.insert_or_assign("soft_currency", fmt::format("{}", sources_.Elixir()));
    levelUp.Parameters.insert_or_assign("soft2_currency", fmt::format("{}", sources_.Crystals()));
    Send(levelUp);
    // The level is read from the source, not taken from the notification's argument, which the
    // subscription ignores. "magic_levelup" goes out for every change, the milestone only for 2
    // and 3.
    const std::int32_t level = sources_.MagicLevel();
    if (level != 2 && level != 3) {
        return;
    }
    const std::string name = fmt::format("magic_level_{}", level);
    using common::AnalyticsName;
    // AppsFlyer is left out of these targets because its copy goes through TrySendToAppsflyer,
    // which has its own conditions.
    AnalyticsEventInfo milestone(
        name,
        AnalyticsEventInfo::Targets({AnalyticsName::Firebase, AnalyticsName::AppMetrica,
                                     AnalyticsName::Facebook, AnalyticsName::Ostrel, AnalyticsName::Dump}));
    Send(milestone);
    TrySendToAppsflyer(level, name);
}

void MagicLevelEvents::TrySendToAppsflyer(std::int32_t level, const std::string& name) {
    // The level test keeps the choice of limits below to two cases: 3, or else 2.
    if (WasSent(statistics_.ReadOnly(), name) || (level != 2 && level != 3)) {
        return;
    }
    const double hours = sources_.HoursSinceInstall();
    const double usd = sources_.TotalUsdSpent();
    platform::log::Logger::Log("PRUVO2-4915 TimeSinceInstall: {} TotalUsdSpent: {}", hours, usd);
    // Comparisons are strict and either one is enough. Level 2 passes after 48 hours or with any
    // spending; level 3 at 100 hours with exactly 40 spent does not pass, but with 41 it does.
    const bool passes = level == 3 ? (hours > 168.0 || usd > 40.0) : (hours > 48.0 || usd > 0.0);
    if (!passes) {
        return;
    }
    // Marked only once the limits are passed, so an attempt that fails them leaves the name free
    // for a later one. The mark is what stops a second copy.
    MarkSent(statistics_, name);
    AnalyticsEventInfo copy(
        name, AnalyticsEventInfo::Targets({common::AnalyticsName::Dump, common::AnalyticsName::AppsFlyer}));
    Send(copy);
}

// Shared by rare and legendary items; the "type" parameter carries the enum's number and tells the
// two apart.
void MagicLevelEvents::SendMagicGet(MagicGetType type, const MagicItemInfo& item) {
    AnalyticsEventInfo info("magic_get", AnalyticsEventInfo::AllAnalytics());
    info.Parameters.insert_or_assign("id", item.Name);
    info.Parameters.insert_or_assign("type", static_cast<std::int32_t>(type));
    info.Parameters.insert_or_assign("item_level", item.Level);
    info.Parameters.insert_or_assign("amount", item.RewardMagicPoints);
    info.Parameters.insert_or_assign("soft_currency", fmt::format("{}", sources_.Elixir()));
    info.Parameters.insert_or_assign("soft2_currency", fmt::format("{}", sources_.Crystals()));
    Send(info);
}

}  // namespace tobrins::analytics::events
