#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "adventure/AdventureZoneInfo.h"
#include "common/AdventureVisualTypes.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/json/OrderedMap.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::adventure {
class AdventureResourceProvider;
}

namespace tobrins::ui::window::adventure {

class AdventureRegionButtonComponent;

// Zone index -> zone, in the order of the map's zone gates.
using AdventureZoneInfos = platform::json::OrderedMap<std::int32_t, tobrins::adventure::AdventureZoneInfo>;

// The adventure HUD's list of zone buttons, the last zone on top, a separator between neighbours.
// Parts, by path under its object: "Container" (the list's content) and the inactive templates
// "Templates/RegionButton" (an AdventureRegionButtonComponent) and "Templates/Separator".
class ZonesScrollController : public platform::engine::Behaviour {
public:
    ZonesScrollController() = default;
    ZonesScrollController(const ZonesScrollController& other);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ZonesScrollController>(*this);
    }

    // Interface units: a little less than one of the map's eleven columns across the reference
    // width of 1080.
    static constexpr float ColumnWidth = 96.0f;

    static ZonesScrollController& Build(platform::engine::GameObject& parent);

    // Makes the zone buttons, once.
    void Initialize(const AdventureZoneInfos& zoneInfos,
                    std::shared_ptr<const tobrins::adventure::AdventureResourceProvider> resourceProvider);
    // Takes the lock off a zone's button; nothing for a zone without one.
    void UnlockZone(std::int32_t zoneIndex);
    platform::reactive::Observable<std::int32_t> RegionClickedStream() const {
        return regionClickedStream_.AsObservable();
    }
    // The region's button picture; none (after an error line) for a region the provider lacks.
    std::optional<platform::assets::Sprite> GetSprite(tobrins::common::AdventureVisualTypes visualType) const;

    platform::engine::GameObject* Container() const;
    AdventureRegionButtonComponent* ButtonOf(std::int32_t zoneIndex) const;

private:
    void Bind() const;

    platform::reactive::Subject<std::int32_t> regionClickedStream_;
    std::map<std::int32_t, platform::ui::ComponentRef<AdventureRegionButtonComponent>>
        regionButtonComponents_;
    std::shared_ptr<const tobrins::adventure::AdventureResourceProvider> resourceProvider_;
    mutable bool bound_ = false;
    mutable std::weak_ptr<platform::engine::GameObject> container_;
    mutable platform::ui::ComponentRef<AdventureRegionButtonComponent> regionButtonComponent_;
    mutable std::weak_ptr<platform::engine::GameObject> regionButtonSeparator_;
};

}  // namespace tobrins::ui::window::adventure
