#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/engine/ViewTemplate.h"
#include "ui/popup/chestinfo/ChestInfoSources.h"
#include "ui/popup/zoneunlock/IZoneUnlockPopupController.h"
#include "ui/popup/zoneunlock/ZoneUnlockPopupProvider.h"

namespace tobrins::field {
class Field;
struct ZoneData;
class ZonesService;
}  // namespace tobrins::field
namespace tobrins::field::unlock {
class ZoneUnlockService;
}
namespace tobrins::ui::popup {
class PopupController;
}

namespace tobrins::ui::popup::zoneunlock {

// The zone unlock popup of a gate: what the gate's zone adds over the one before it, its chest,
// and the unlock button once the gate is filled and every shaft of the open zone is active (the
// hint until then). The unlock button hands the gate to the zone unlock.
//
// A zone or chest that cannot be found is logged and its part of the popup stays hidden; the unlock
// button still follows the gate. One controller per showing; callers drop it once the show has
// started.
class ZoneUnlockPopupController final : public IZoneUnlockPopupController {
public:
    struct Services {
        PopupController* Popups = nullptr;
        field::ZonesService* Zones = nullptr;
        const field::Field* Field = nullptr;
        chestinfo::ChestInfoSources Chests;
        field::unlock::ZoneUnlockService* Unlock = nullptr;
        // The gate's model for the popup; none shows no model.
        std::function<platform::engine::ViewTemplate()> GateModel;
    };
    using Bonuses = std::array<ZoneUnlockPopupProvider::BonusEntry, ZoneUnlockPopupProvider::BonusCount>;

    explicit ZoneUnlockPopupController(Services services);

    platform::task::Task<> Show(std::shared_ptr<field::Gate> gate) override;

    // What the zone adds over the previous one (its own values for the first zone), as the rows show
    // it; multiplierKey is the text of the two multiplier rows.
    static Bonuses BonusesOf(const field::ZonesService& zones, const field::ZoneData& zone,
                             std::string_view multiplierKey);

private:
    Services services_;
};

}  // namespace tobrins::ui::popup::zoneunlock
