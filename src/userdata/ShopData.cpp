/*
 * Answers questions about the shop's free chest queue and jettons purchases from the record,
 * without changing it. The queue's front is the next chest, and a slot with no counter counts as
 * never bought.
 */
#include "userdata/ShopData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include <stdexcept>

namespace tobrins::userdata {

std::vector<std::int64_t> ShopData::ReadOnly::FreeChestTimes() const {
    std::vector<std::int64_t> times;
    times.reserve(Data().FreeChestQueue.size());
    for (const FreeChestData& chest : Data().FreeChestQueue) {
        times.push_back(chest.TimeUtc);
    }
    return times;
}

// The return type is qualified because inside the class the plain name means this method.
userdata::NextFreeChest ShopData::ReadOnly::NextFreeChest() const {
    if (Data().FreeChestQueue.empty()) {
        throw std::out_of_range("The queue of free chests is empty");
    }
    const FreeChestData& head = Data().FreeChestQueue.front();
    return userdata::NextFreeChest{head.ChestId, head.State};
}

std::int32_t ShopData::ReadOnly::GetJettonsShopSlotPurchaseCount(const std::string& slotId) const {
    // Looked up with find, so asking about an unknown slot adds no counter.
    const auto& counters = Data().JettonsShop.SlotPurchaseCounters;
    const auto found = counters.find(slotId);
    return found == counters.end() ? 0 : found->second;
}

// Checks the whole queue, not just its head. At 100, a chest timed 100 without rewards gives true;
// one timed 101, or one that already has rewards, does not.
bool ShopData::ReadOnly::IsRewardsUpdateRequired(std::int64_t currentUtc) const {
    for (const FreeChestData& chest : Data().FreeChestQueue) {
        if (chest.TimeUtc <= currentUtc && !chest.Rewards.has_value()) {
            return true;
        }
    }
    return false;
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::ShopData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::ShopData>;
