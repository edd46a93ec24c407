#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "adventure/AdventureEntityState.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::window::adventure {

// One zone of the adventure HUD's zone list: the region's picture, a lock over it while the zone
// is locked, and a click that names the zone. Parts, by path under its object: the button on the
// object itself, "Image" and "Locked" (the lock overlay).
class AdventureRegionButtonComponent : public platform::engine::Behaviour {
public:
    AdventureRegionButtonComponent() = default;
    AdventureRegionButtonComponent(const AdventureRegionButtonComponent& other);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<AdventureRegionButtonComponent>(*this);
    }

    // A square button of that side in interface units, its picture and lock a little inside it.
    static AdventureRegionButtonComponent& Build(platform::engine::GameObject& parent, float size);

    // The lock is shown for a locked zone; any other state leaves it as the template has it.
    void Initialize(std::int32_t zoneIndex, tobrins::adventure::AdventureEntityState state,
                    std::optional<platform::assets::Sprite> sprite);
    void Unlock();
    // The zone index of every click.
    platform::reactive::Observable<std::int32_t> RegionClickedStream() const {
        return regionClickedStream_.AsObservable();
    }
    std::int32_t ZoneIndex() const { return zoneIndex_; }
    platform::ui::Button* Button() const;
    bool IsLockShown() const;

protected:
    void Awake() override;

private:
    void Bind() const;

    platform::reactive::Subject<std::int32_t> regionClickedStream_;
    std::int32_t zoneIndex_ = 0;
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Button> button_;
    mutable platform::ui::ComponentRef<platform::ui::Image> image_;
    mutable std::weak_ptr<platform::engine::GameObject> lockedObject_;
};

}  // namespace tobrins::ui::window::adventure
