#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/ShopData.h"

namespace tobrins::config {
struct ShopConfig;
}

namespace tobrins::balance {

// The free charges of each time-potion slot of the shop, kept in the mode's shop record and
// mirrored in one observable count per slot for the views. Charges are won as rewards or granted
// by the tutorial; the shop spends one instead of gems. Nothing here requests a save: the shop
// record is written at the game's save points.
class FreeTimeAccelerationInfo final {
public:
    // shop: the mode's shop record; shopConfig: the mode's shop config, which a reload fills anew
    // in place.
    FreeTimeAccelerationInfo(userdata::IUserDataProxy<userdata::ShopData>& shop,
                             const config::ShopConfig& shopConfig);
    FreeTimeAccelerationInfo(const FreeTimeAccelerationInfo&) = delete;
    FreeTimeAccelerationInfo& operator=(const FreeTimeAccelerationInfo&) = delete;

    // A record without any count gets 0 for every potion slot of the shop config, in its order;
    // otherwise every saved count gets its observable count.
    void Initialize();

    // Adds charges to the slot. A potion slot of the config that has no saved count yet (added to
    // the config after the counts were first stored) gets one now. A slot that is neither saved
    // nor in the config, or an amount below 0, is logged and changes nothing.
    void AddFreeAcceleration(const std::string& slotId, std::int32_t amount);
    // Takes one charge: true when there was one. With none left it changes nothing, logs and
    // answers false.
    bool ConsumeOneFreeAcceleration(const std::string& slotId);

    // The slot's free charges, observable; 0 for a slot without charges.
    platform::reactive::ReadOnlyReactiveProperty<std::int32_t> RemainingFreeAccelerations(
        const std::string& slotId);

private:
    platform::reactive::ReactiveProperty<std::int32_t>& CountOf(const std::string& slotId);
    bool IsPotionSlot(const std::string& slotId) const;

    userdata::IUserDataProxy<userdata::ShopData>& shop_;
    const config::ShopConfig& shopConfig_;
    std::map<std::string, platform::reactive::ReactiveProperty<std::int32_t>> remaining_;
};

}  // namespace tobrins::balance
