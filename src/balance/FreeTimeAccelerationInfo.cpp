/*
 * Counts the free charges of each potion slot in the shop record and mirrors every count in a
 * reactive property. Adding and consuming write the record first and then set the mirror to the
 * same number, so the two agree. Until Initialize or a change sets it, a mirror reads 0 whatever
 * the record holds, so Initialize comes before the first use.
 */
#include "balance/FreeTimeAccelerationInfo.h"

#include <algorithm>
#include <limits>

#include "config/ShopConfig.h"
#include "platform/log/Logger.h"

namespace tobrins::balance {
namespace {

const platform::log::FeatureLog& FreeTimeAccelerationInfoLog() {
    static const platform::log::FeatureLog log("FreeTimeAcceleration");
    return log;
}

}  // namespace

FreeTimeAccelerationInfo::FreeTimeAccelerationInfo(userdata::IUserDataProxy<userdata::ShopData>& shop,
                                                   const config::ShopConfig& shopConfig)
    : shop_(shop), shopConfig_(shopConfig) {}

void FreeTimeAccelerationInfo::Initialize() {
    // Config slots are written only into an empty record. A slot missing from a record that has
    // counts is stored by its first AddFreeAcceleration and reads 0 until then.
    if (shop_.ReadOnly().FreeTimeAccelerationAmount().empty()) {
        auto& amounts = shop_.ReadWrite().FreeTimeAccelerationAmount;
        for (const auto& [slotId, potion] : shopConfig_.TimeAccelerationPotions) {
            amounts.insert_or_assign(slotId, 0);
            CountOf(slotId).SetValue(0);
        }
        return;
    }
    for (const auto& [slotId, amount] : shop_.ReadOnly().FreeTimeAccelerationAmount()) {
        CountOf(slotId).SetValue(amount);
    }
}

void FreeTimeAccelerationInfo::AddFreeAcceleration(const std::string& slotId, std::int32_t amount) {
    if (amount < 0) {
        FreeTimeAccelerationInfoLog().Error("Cannot add {} free charges to the potion slot {}", amount,
                                            slotId);
        return;
    }
    const bool saved = shop_.ReadOnly().FreeTimeAccelerationAmount().contains(slotId);
    // A slot with a saved count still takes charges after the config has dropped it.
    if (!saved && !IsPotionSlot(slotId)) {
        FreeTimeAccelerationInfoLog().Error("No potion slot {} to add {} free charges to", slotId, amount);
        return;
    }
    auto& amounts = shop_.ReadWrite().FreeTimeAccelerationAmount;
    auto found = amounts.find(slotId);
    // A negative saved count is taken as 0, so -2 plus 3 gives 3. The sum is made in 64 bits and
    // capped at the 32-bit maximum instead of overflowing.
    const std::int64_t before = found != amounts.end() ? std::max(found->second, 0) : 0;
    const auto after = static_cast<std::int32_t>(
        std::min<std::int64_t>(before + amount, std::numeric_limits<std::int32_t>::max()));
    amounts.insert_or_assign(slotId, after);
    CountOf(slotId).SetValue(after);
}

bool FreeTimeAccelerationInfo::ConsumeOneFreeAcceleration(const std::string& slotId) {
    const auto& saved = shop_.ReadOnly().FreeTimeAccelerationAmount();
    const auto found = saved.find(slotId);
    if (found == saved.end() || found->second <= 0) {
        FreeTimeAccelerationInfoLog().Warning("No free charge left in the potion slot {}", slotId);
        return false;
    }
    auto& amounts = shop_.ReadWrite().FreeTimeAccelerationAmount;
    // The check above found the slot with at least 1 charge, so the lookup succeeds and the result
    // is not below 0.
    const std::int32_t after = amounts.find(slotId)->second - 1;
    amounts.insert_or_assign(slotId, after);
    CountOf(slotId).SetValue(after);
    return true;
}

platform::reactive::ReadOnlyReactiveProperty<std::int32_t>
FreeTimeAccelerationInfo::RemainingFreeAccelerations(const std::string& slotId) {
    return CountOf(slotId).AsReadOnly();
}

// Creates the count at 0 on first request, so a view can observe a slot before it has charges.
// References into a std::map stay valid when other slots are added.
platform::reactive::ReactiveProperty<std::int32_t>& FreeTimeAccelerationInfo::CountOf(
    const std::string& slotId) {
    auto found = remaining_.find(slotId);
    if (found == remaining_.end()) {
        found = remaining_.emplace(slotId, platform::reactive::ReactiveProperty<std::int32_t>(0)).first;
    }
    return found->second;
}

bool FreeTimeAccelerationInfo::IsPotionSlot(const std::string& slotId) const {
    return shopConfig_.TimeAccelerationPotions.contains(slotId);
}

}  // namespace tobrins::balance
