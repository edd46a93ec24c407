#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// The running daily-reward series ("dailyRewards.json" in the global directory): multi-day reward
// packs from rewards, the VIP subscription and purchases, paid out day by day by the daily-rewards
// service.
class DailyRewardsData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    // One running series.
    class RewardsData {
    public:
        // For reading a saved series: every value comes from the file.
        RewardsData() = default;
        RewardsData(std::string id, std::int64_t startDate, std::int64_t duration,
                    std::int32_t rewardsDaysCount, std::string sourceName)
            : StartDate(startDate),
              Duration(duration),
              RewardsDaysCount(rewardsDaysCount),
              Id(std::move(id)),
              SourceName(std::move(sourceName)) {}

        // Unix seconds: the day start of the activation.
        std::int64_t StartDate = 0;
        // Days.
        std::int64_t Duration = 0;
        // Days already paid.
        std::int32_t RewardsDaysCount = 0;
        // The id of the series' daily-rewards config.
        std::string Id;
        // Where the series came from, for analytics.
        std::string SourceName;

        // Written for readers of the file, never read back: the duration taken as a 32-bit number
        // (wrapping as such a conversion does), minus the days paid.
        std::int32_t DaysRemaining() const {
            return static_cast<std::int32_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(Duration)) -
                                             RewardsDaysCount);
        }

        friend bool operator==(const RewardsData&, const RewardsData&) = default;

        template <int = 0>
        static void Describe(platform::reflect::TypeBuilder<RewardsData>& type) {
            type.Name("RewardsData")
                .Field("StartDate", &RewardsData::StartDate)
                .Field("Duration", &RewardsData::Duration)
                .Field("RewardsDaysCount", &RewardsData::RewardsDaysCount)
                .Field("Id", &RewardsData::Id)
                .Field("SourceName", &RewardsData::SourceName)
                .Property("DaysRemaining", [](const RewardsData& series) { return series.DaysRemaining(); });
        }
    };

    // In activation order.
    std::vector<RewardsData> ActiveDailies;

    std::filesystem::path DirectoryPath() const override;
    std::string FileName() const override;
    const platform::json::JsonSettings& SerializerSettings() const override;
    std::int32_t Version() const override { return 0; }

    friend bool operator==(const DailyRewardsData& left, const DailyRewardsData& right) {
        return left.ActiveDailies == right.ActiveDailies;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DailyRewardsData>& type) {
        type.Name("DailyRewardsData")
            .Field("ActiveDailies", &DailyRewardsData::ActiveDailies)
            .Property("Version", [](const DailyRewardsData& record) { return record.Version(); });
    }
};

class DailyRewardsData::ReadOnly : public UserDataReadOnly<DailyRewardsData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    const std::vector<RewardsData>& ActiveDailies() const { return Data().ActiveDailies; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::DailyRewardsData::RewardsData)
TOBRINS_REFLECT_EXTERN(tobrins::userdata::DailyRewardsData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::DailyRewardsData>;
