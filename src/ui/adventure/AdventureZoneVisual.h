#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "common/AdventureVisualTypes.h"
#include "common/Int2.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class GameObject;
}  // namespace tobrins::platform::engine

namespace tobrins::ui::adventure {

// The border at a zone gate between two regions: its upper half takes the look of the zone that
// starts at the gate, its lower half that of the zone before it. Parts: "Up/<region>" and
// "Down/<region>", one border object per region the template knows.
class AdventureZoneVisual : public platform::engine::Behaviour {
public:
    static constexpr std::string_view TemplateKey = "AdventureZoneVisual";
    using Borders = std::map<tobrins::common::AdventureVisualTypes, platform::engine::GameObject*>;

    AdventureZoneVisual() = default;
    AdventureZoneVisual(const AdventureZoneVisual& other) = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // A border of every region, drawn with "adventure.border.<region>.up" and ".down".
    static AdventureZoneVisual& Build(platform::engine::GameObject& root,
                                      const tobrins::common::ISpriteProvider* sprites);

    // Where the zone's interface (its progress bar) is anchored, above the gate.
    platform::engine::Vector3 _uiOffset{0.0f, 1.35f, 0.0f};

    // Stands on the gate's cell in the parent's plane, as the cells do.
    void Initialize(tobrins::common::Int2 gatePosition, tobrins::common::AdventureVisualTypes upVisualType,
                    tobrins::common::AdventureVisualTypes downVisualType);
    // In world space: the offset is in the map's plane.
    platform::engine::Vector3 WorldPositionWithUiOffset() const;
    // Shows the border of the region and hides the others; a region the borders lack is logged and
    // changes nothing.
    static void SetBorder(const Borders& borders, tobrins::common::AdventureVisualTypes visualType);

    const Borders& UpBorder() const { return _upBorder; }
    const Borders& DownBorder() const { return _downBorder; }

private:
    Borders _upBorder;
    Borders _downBorder;
};

}  // namespace tobrins::ui::adventure
