/*
 * Shows the border at a zone gate as two halves, each picking one picture out of a full set. Build
 * creates a hidden border object for every region in both halves, so a clone can take any look
 * without loading anything more. Initialize then puts the view on its gate cell and switches on
 * one border per half through SetBorder. WorldPositionWithUiOffset depends on that placement, so
 * it is meaningful only after Initialize.
 */
#include "ui/adventure/AdventureZoneVisual.h"

#include <string>
#include <utility>

#include "common/Constants.h"
#include "common/ISpriteProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/adventure/AdventureSortingOrder.h"
#include "ui/adventure/AdventureViewTemplates.h"

namespace tobrins::ui::adventure {
namespace {

// Each half stands on its side of the gate's row.
constexpr float BorderHalfOffset = 0.25f;

// Fills the map with one child per region, named after it. A border whose sprite is not found
// still gets its object and map entry, so SetBorder finds the region and simply has no picture to
// show.
void AddZoneBorders(platform::engine::GameObject& half, AdventureZoneVisual::Borders& borders,
                    const tobrins::common::ISpriteProvider* sprites, bool up) {
    for (const tobrins::common::AdventureVisualTypes visualType : AdventureViewTemplates::AllVisualTypes()) {
        platform::engine::GameObject& border =
            half.CreateChild(AdventureViewTemplates::VisualTypeName(visualType));
        auto& renderer = border.AddComponent<platform::world::SpriteRenderer>();
        const std::string name = AdventureViewTemplates::BorderSprite(visualType, up);
        if (sprites != nullptr) {
            if (auto sprite = sprites->GetSpriteByKey(name)) {
                renderer.SetSprite(std::move(*sprite));
            }
        }
        renderer.SetSortingOrder(AdventureSortingOrder::Border);
        // All start hidden; SetBorder turns on the one that is wanted.
        border.SetActive(false);
        borders[visualType] = &border;
    }
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> AdventureZoneVisual::Clone() const {
    return std::make_unique<AdventureZoneVisual>(*this);
}

// The copied maps still point at the source's borders, so each value is replaced by its
// counterpart in the clone. Otherwise SetBorder would switch the template's objects.
void AdventureZoneVisual::OnCloned(const platform::engine::CloneMap& map) {
    for (Borders* borders : {&_upBorder, &_downBorder}) {
        for (auto& [visualType, border] : *borders) {
            border = map.Map(border);
        }
    }
}

AdventureZoneVisual& AdventureZoneVisual::Build(platform::engine::GameObject& root,
                                                const tobrins::common::ISpriteProvider* sprites) {
    Borders up;
    Borders down;
    platform::engine::GameObject& upHalf = root.CreateChild("Up");
    upHalf.GetTransform().localPosition = {0.0f, BorderHalfOffset, 0.0f};
    AddZoneBorders(upHalf, up, sprites, true);
    platform::engine::GameObject& downHalf = root.CreateChild("Down");
    downHalf.GetTransform().localPosition = {0.0f, -BorderHalfOffset, 0.0f};
    AddZoneBorders(downHalf, down, sprites, false);
    auto& view = root.AddComponent<AdventureZoneVisual>();
    view._upBorder = std::move(up);
    view._downBorder = std::move(down);
    return view;
}

void AdventureZoneVisual::Initialize(tobrins::common::Int2 gatePosition,
                                     tobrins::common::AdventureVisualTypes upVisualType,
                                     tobrins::common::AdventureVisualTypes downVisualType) {
    const platform::engine::Vector3 size = tobrins::common::Constants::Cell::Size;
    // Half a cell is added to reach the cell's centre: a gate at x = 2 stands 2.5 cell widths from
    // the parent's origin.
    GetTransform().localPosition = {static_cast<float>(gatePosition.x) * size.x + size.x / 2.0f,
                                    static_cast<float>(gatePosition.y) * size.y + size.y / 2.0f, 0.0f};
    SetBorder(_upBorder, upVisualType);
    SetBorder(_downBorder, downVisualType);
}

// The offset is added in the parent's space and then taken through the parent's transform, so this
// object's own scale or rotation does not affect it. Without a parent the local position already
// is the world position.
platform::engine::Vector3 AdventureZoneVisual::WorldPositionWithUiOffset() const {
    const platform::engine::Vector3 local = GetTransform().localPosition + _uiOffset;
    const platform::engine::GameObject* parent = Owner().Parent();
    return parent != nullptr ? parent->GetTransform().TransformPoint(local) : local;
}

void AdventureZoneVisual::SetBorder(const Borders& borders,
                                    tobrins::common::AdventureVisualTypes visualType) {
    // Checked before anything is switched, so an unknown region leaves the border shown so far in
    // place.
    if (!borders.contains(visualType)) {
        platform::log::Logger::Error("Adventure> Visual type {} was not found among the border objects",
                                     AdventureViewTemplates::VisualTypeName(visualType));
        return;
    }
    for (const auto& [type, border] : borders) {
        if (border != nullptr) {
            border->SetActive(type == visualType);
        }
    }
}

}  // namespace tobrins::ui::adventure
