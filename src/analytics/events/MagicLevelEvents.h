#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "common/LegendaryItemType.h"
#include "common/RareItemType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"

namespace tobrins::analytics::events {

// One rare or legendary item as "magic_get" tells it.
struct MagicItemInfo {
    // The item type's member name.
    std::string Name;
    std::int32_t Level = 0;
    // The magic points the item's current level grants.
    platform::numeric::BigInteger RewardMagicPoints;
};

// What the magic level events read of the scene.
struct MagicLevelEventsSources {
    // The view type of each window that opens, and the magic-level window's.
    platform::reactive::Observable<std::string> WindowsOpen;
    std::string MagicLevelWindow;
    platform::reactive::Observable<std::int32_t> MagicLevelChanged;
    platform::reactive::Observable<common::RareItemType> RareItemLevelChanged;
    platform::reactive::Observable<common::LegendaryItemType> LegendaryItemLevelChanged;
    std::function<std::int32_t()> MagicLevel;
    std::function<platform::numeric::BigInteger()> MagicPoints;
    std::function<platform::numeric::BigInteger()> MagicPointsNextLevel;
    std::function<platform::numeric::BigInteger()> Elixir;
    std::function<platform::numeric::BigInteger()> Crystals;
    std::function<MagicItemInfo(common::RareItemType)> RareItem;
    std::function<MagicItemInfo(common::LegendaryItemType)> LegendaryItem;
    std::function<double()> HoursSinceInstall;
    std::function<double()> TotalUsdSpent;
};

// The magic level: its window's opening ("magic_open"), every rise ("magic_levelup", with the
// milestones "magic_level_2" and "magic_level_3" and their once-only attribution copies), and every
// level-up of a rare or legendary item ("magic_get").
class MagicLevelEvents final : public AnalyticsEventBase {
public:
    enum class MagicGetType : std::int32_t { Undefined = 0, RareItem = 2, LegendaryItem = 3 };

    // An item type's member name, or its number for a value that has none.
    static std::string ItemName(common::RareItemType type);
    static std::string ItemName(common::LegendaryItemType type);

    MagicLevelEvents(IAnalytics& analytics, userdata::IUserDataProxy<userdata::StatisticsData>& statistics,
                     MagicLevelEventsSources sources);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void SendMagicOpen();
    void OnMagicLevelChanged();
    void TrySendToAppsflyer(std::int32_t level, const std::string& name);
    void SendMagicGet(MagicGetType type, const MagicItemInfo& item);

    userdata::IUserDataProxy<userdata::StatisticsData>& statistics_;
    MagicLevelEventsSources sources_;
};

}  // namespace tobrins::analytics::events
