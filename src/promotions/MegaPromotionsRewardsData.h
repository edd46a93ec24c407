#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "platform/json/JsonAttributes.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/MegaPromotionBonusRewardConfig.h"
#include "promotions/MegaPromotionRewardData.h"
#include "promotions/MegaPromotionRewardState.h"

namespace tobrins::promotions {

// The bonus reward slots of one running mega promotion, one per reward of its config and in the
// same order, and the timeline that opens them: the first is claimable at once; the next one's
// timer starts when the one before it opens, chained from the scheduled moments; at most one timer
// runs, and the line waits while two rewards are claimable. In JSON it is the list itself.
class MegaPromotionsRewardsData : public std::vector<MegaPromotionRewardData> {
public:
    using std::vector<MegaPromotionRewardData>::vector;
    MegaPromotionsRewardsData() = default;

    // Every slot is Claimed (true for no slots).
    bool IsAllClaimed() const;
    // Some slot is Open.
    bool IsAnyCanClaimed() const;
    std::int32_t CountOf(MegaPromotionRewardState state) const;
    // The index of the first (last) slot in that state, or -1.
    std::int32_t FirstElementWithState(MegaPromotionRewardState state) const;
    std::int32_t LastElementWithState(MegaPromotionRewardState state) const;

    // Brings the slots in line with the config (new ones Closed, surplus cut from the end), opens
    // the first, opens the slots whose timer ran out before `now` and starts the next timer where
    // the line allows it. Whether a slot changed; resizing alone is no change.
    bool UpdateRewardsData(const MegaPromotionBonusRewardsConfig& config, std::int64_t now);
    // With exactly two slots Open, starts the first Closed slot's timer from `now`; a claim that
    // leaves one Open thus starts the next timer from the claim.
    void TryStartTimerLoop(const MegaPromotionBonusRewardsConfig& config, std::int64_t now);
    // Every slot not yet Claimed becomes Open, keeping its time.
    void OpenAll();

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MegaPromotionsRewardsData>& type) {
        type.Name("MegaPromotionsRewardsData")
            .TypeAttribute(platform::json::MakeConverter<MegaPromotionsRewardsData>(&Write, &Read));
    }

private:
    static platform::json::Value Write(const MegaPromotionsRewardsData& slots);
    static void Read(const platform::json::Value& json, MegaPromotionsRewardsData& slots);

    void SyncWithConfig(const MegaPromotionBonusRewardsConfig& config);
    bool TryStart(std::int32_t openCount, std::int32_t firstClosedIndex,
                  const MegaPromotionBonusRewardsConfig& config);
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::MegaPromotionsRewardsData)
