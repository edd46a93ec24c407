/*
 * Advances a line of reward slots from Closed through Opening and Open to Claimed.
 * UpdateRewardsData is the regular step: it fits the list to the config, opens what is due and
 * lets TryStart start the next timer. TryStartTimerLoop covers the moment before a claim, when two
 * rewards are Open, and counts from the present instead. Time is passed in by the caller, so
 * nothing here reads a clock.
 */
#include "promotions/MegaPromotionsRewardsData.h"

#include <algorithm>
#include <cstddef>

#include "platform/json/Json.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::promotions {

bool MegaPromotionsRewardsData::IsAllClaimed() const {
    return std::all_of(begin(), end(), [](const MegaPromotionRewardData& slot) {
        return slot.State == MegaPromotionRewardState::Claimed;
    });
}

bool MegaPromotionsRewardsData::IsAnyCanClaimed() const {
    return FirstElementWithState(MegaPromotionRewardState::Open) != -1;
}

std::int32_t MegaPromotionsRewardsData::CountOf(MegaPromotionRewardState state) const {
    return static_cast<std::int32_t>(std::count_if(
        begin(), end(), [state](const MegaPromotionRewardData& slot) { return slot.State == state; }));
}

std::int32_t MegaPromotionsRewardsData::FirstElementWithState(MegaPromotionRewardState state) const {
    for (std::size_t index = 0; index < size(); ++index) {
        if ((*this)[index].State == state) {
            return static_cast<std::int32_t>(index);
        }
    }
    return -1;
}

std::int32_t MegaPromotionsRewardsData::LastElementWithState(MegaPromotionRewardState state) const {
    // The index runs one above the slot it examines, because an unsigned counter cannot drop below
    // zero to end the loop.
    for (std::size_t index = size(); index > 0; --index) {
        if ((*this)[index - 1].State == state) {
            return static_cast<std::int32_t>(index - 1);
        }
    }
    return -1;
}

bool MegaPromotionsRewardsData::UpdateRewardsData(const MegaPromotionBonusRewardsConfig& config,
                                                  std::int64_t now) {
    SyncWithConfig(config);
    bool changed = false;
    if (!empty() && front().State == MegaPromotionRewardState::Closed) {
        front().State = MegaPromotionRewardState::Open;
        // The first slot's opening time is the base from which the second one's timer is chained.
        front().OpenEndTime = now;
        changed = true;
    }
    std::int32_t openCount = 0;
    std::int32_t firstClosedIndex = -1;
    for (std::size_t index = 0; index < size(); ++index) {
        MegaPromotionRewardData& slot = (*this)[index];
        // Opening happens before counting, so a slot that has just opened is included in
        // `openCount` and can hold back the next timer.
        if (slot.IsOpen(now)) {
            slot.State = MegaPromotionRewardState::Open;
            changed = true;
        }
        if (slot.State == MegaPromotionRewardState::Open) {
            ++openCount;
        }
        if (slot.State == MegaPromotionRewardState::Closed && firstClosedIndex == -1) {
            firstClosedIndex = static_cast<std::int32_t>(index);
        }
    }
    return TryStart(openCount, firstClosedIndex, config) || changed;
}

// Runs before the claim is recorded. With slots Open, Open, Closed, a `now` of 500 and a
// TimeToNextReward of 30 for the third, that slot becomes Opening until 530. Were the second slot
// claimed first, TryStart would find a Claimed neighbour and start nothing.
void MegaPromotionsRewardsData::TryStartTimerLoop(const MegaPromotionBonusRewardsConfig& config,
                                                  std::int64_t now) {
    const std::int32_t firstClosedIndex = FirstElementWithState(MegaPromotionRewardState::Closed);
    if (CountOf(MegaPromotionRewardState::Open) != 2 || firstClosedIndex == -1) {
        return;
    }
    const auto index = static_cast<std::size_t>(firstClosedIndex);
    if (index >= config.size()) {
        return;
    }
    (*this)[index].State = MegaPromotionRewardState::Opening;
    (*this)[index].OpenEndTime = now + config[index].TimeToNextReward;
}

void MegaPromotionsRewardsData::OpenAll() {
    for (MegaPromotionRewardData& slot : *this) {
        if (slot.State != MegaPromotionRewardState::Claimed) {
            slot.State = MegaPromotionRewardState::Open;
        }
    }
}

void MegaPromotionsRewardsData::SyncWithConfig(const MegaPromotionBonusRewardsConfig& config) {
    // Slots are matched to rewards by position, so the leading ones keep their state even if the
    // config now lists other rewards there.
    resize(config.size());
}

// Starts a timer only if one slot is Open and it stands directly before the first Closed one. The
// time is chained: if the previous slot has 1000 and this reward takes 60, it opens at 1060 even
// when the update runs at 1010, so late ticks do not add up.
bool MegaPromotionsRewardsData::TryStart(std::int32_t openCount, std::int32_t firstClosedIndex,
                                         const MegaPromotionBonusRewardsConfig& config) {
    if (firstClosedIndex < 1 || openCount != 1) {
        return false;
    }
    const auto index = static_cast<std::size_t>(firstClosedIndex);
    const MegaPromotionRewardData& previous = (*this)[index - 1];
    if (previous.State != MegaPromotionRewardState::Open || index >= config.size()) {
        return false;
    }
    (*this)[index].State = MegaPromotionRewardState::Opening;
    (*this)[index].OpenEndTime = previous.OpenEndTime + config[index].TimeToNextReward;
    return true;
}

platform::json::Value MegaPromotionsRewardsData::Write(const MegaPromotionsRewardsData& slots) {
    // The cast to the base vector writes the slots as a plain list rather than as this type, which
    // has its own converter.
    return platform::json::ToDom(static_cast<const std::vector<MegaPromotionRewardData>&>(slots));
}

void MegaPromotionsRewardsData::Read(const platform::json::Value& json, MegaPromotionsRewardsData& slots) {
    // A JSON null leaves the slots as they were.
    if (json.IsNull()) {
        return;
    }
    platform::json::PopulateObject(json, static_cast<std::vector<MegaPromotionRewardData>&>(slots));
}

}  // namespace tobrins::promotions

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::MegaPromotionRewardData)
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::MegaPromotionsRewardsData)
