#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "promotions/BonusRewardMetaData.h"
#include "promotions/MegaPromotionRewardState.h"

namespace tobrins::promotions {

class MegaPromotionsRewardsData;

// What the mega popup's bonus strip shows besides the rewards: a point per page position, the
// slider and the status line.
struct MegaPromotionBonusStripState {
    static constexpr std::string_view TimerExist = "MegaPromotion_RewardDescription";
    static constexpr std::string_view TimerNotExist = "MegaPromotion_RewardDescription_HasNoContentToOpening";

    // One point: the reward it stands for and which of its parts show.
    struct Point {
        std::int32_t Index = 0;
        // The reward's number, from 1.
        std::int32_t Number = 1;
        bool ClaimButton = false;
        bool Check = false;
        bool FullPoint = true;

        friend bool operator==(const Point&, const Point&) = default;
    };

    std::array<Point, BonusRewardMetaData::ElementsToView> Points{};
    // The page's rewards that are Open or Claimed, 0 to 3.
    std::int32_t SliderValue = 0;
    bool StatusVisible = true;
    std::string_view StatusKey = TimerNotExist;
    // The reward whose time to open the status line tells with the claimed and total counts, or -1.
    std::int32_t TimerIndex = -1;

    // The points of the page from `page.ElementToViewStart`; a position past the rewards (a short
    // last page) shows a plain point.
    static MegaPromotionBonusStripState Of(const MegaPromotionsRewardsData& slots,
                                           const BonusRewardMetaData& page);
    static Point PointOf(std::int32_t index, MegaPromotionRewardState state);

    friend bool operator==(const MegaPromotionBonusStripState&,
                           const MegaPromotionBonusStripState&) = default;
};

}  // namespace tobrins::promotions
