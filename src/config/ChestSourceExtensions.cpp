/*
 * Maps reward source texts to chest sources, and chest sources to analytics ids. The two steps are
 * independent: GetSource can return Cones or Unknown, for which ToAnalytics has no id.
 */
#include "config/ChestSourceExtensions.h"

#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

using common::ChestSource;

ChestSource ChestSourceExtensions::GetSource(std::string_view value) {
    if (value == "cones") {
        return ChestSource::Cones;
    }
    // Several texts may share one source, so the original text can't be recovered from the result.
    if (value == "jettonsShopBonusReward" || value == "jettonsShop") {
        return ChestSource::JettonsShop;
    }
    if (value == "dailyQuestReward" || value == "dailyQuestHammersReward") {
        return ChestSource::DailyTasks;
    }
    // This text starts with a capital, unlike the others, and "levelProgressReward" would give
    // Unknown.
    if (value == "LevelProgressReward") {
        return ChestSource::RubyPromotion;
    }
    return ChestSource::Unknown;
}

// The ids are fixed by hand and don't follow the enum's values; 11 is not given to any source
// here.
std::int32_t ChestSourceExtensions::ToAnalytics(ChestSource source) {
    switch (source) {
        case ChestSource::ChestInRock:
            return 1;
        case ChestSource::Rock:
            return 2;
        case ChestSource::Shaft:
            return 3;
        case ChestSource::Gate:
            return 4;
        case ChestSource::Portal:
            return 5;
        case ChestSource::StorePaid:
            return 6;
        case ChestSource::StoreFree:
            return 7;
        case ChestSource::Event:
            return 8;
        case ChestSource::Promotion:
            return 9;
        case ChestSource::Mail:
            return 10;
        case ChestSource::DailyTasks:
            return 12;
        case ChestSource::JettonsShop:
            return 13;
        case ChestSource::RubyPromotion:
            return 14;
        // Takes in every source without a case above, so a newly added one ends in the logged -1
        // until it gets its own id.
        default:
            break;
    }
    platform::log::FeatureLog("Chests").Error("Analytics error. Unexpected chest source {}",
                                              EnumName::Of(source));
    return -1;
}

}  // namespace tobrins::config
