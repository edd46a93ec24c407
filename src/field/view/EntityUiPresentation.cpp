#include "field/view/EntityUiPresentation.h"

#include <cmath>

#include "field/Entity.h"
#include "field/view/EntityUiViewSpawner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/world/Camera.h"

namespace tobrins::field::view {
namespace {

// Closer than this to its place, an overlay is where it belongs (screen pixels).
constexpr float PlacementTolerance = 0.01f;

}  // namespace

EntityUiPresentation::EntityUiPresentation(const EntityUiViewSpawner& overlays, CameraSource camera)
    : overlays_(overlays), camera_(std::move(camera)) {}

void EntityUiPresentation::Initialize() {
    disposables_.Add(overlays_.ViewAddStream().Subscribe([this](const EntityUiViewSpawner::ViewPair& added) {
        if (added.first != nullptr && added.second != nullptr) {
            UpdateViewPosition(*added.first, *added.second, false);
        }
    }));
}

void EntityUiPresentation::Dispose() {
    disposables_.Clear();
}

void EntityUiPresentation::OnLevelLoaded() {
    UpdateAllPositions();
}

void EntityUiPresentation::LateTick() {
    for (const auto& [entity, pair] : overlays_.AllViews()) {
        if (pair.first == nullptr || pair.second == nullptr || pair.second->IsDestroyed()) {
            continue;
        }
        // The camera moves every overlay alike: one that is in place says they all are.
        if (UpdateViewPosition(*pair.first, *pair.second, true)) {
            UpdateAllPositions();
        }
        return;
    }
}

void EntityUiPresentation::UpdateAllPositions() {
    for (const auto& [entity, pair] : overlays_.AllViews()) {
        if (pair.first != nullptr && pair.second != nullptr && !pair.second->IsDestroyed()) {
            UpdateViewPosition(*pair.first, *pair.second, false);
        }
    }
}

bool EntityUiPresentation::UpdateViewPosition(const Entity& entity, IEntityUiView& overlay,
                                              bool onlyWhenOff) const {
    const platform::world::Camera* camera = camera_ ? camera_() : nullptr;
    auto* behaviour = dynamic_cast<platform::engine::Behaviour*>(&overlay);
    if (camera == nullptr || behaviour == nullptr) {
        return false;
    }
    const platform::engine::Vector3 screen = camera->WorldToScreenPoint(entity.WorldPosition());
    // An interface element's engine position is its screen position.
    platform::engine::Transform& transform = behaviour->Owner().GetTransform();
    const platform::engine::Vector3 target{screen.x, screen.y, 0.0f};
    const platform::engine::Vector3 current = transform.Position();
    const bool isOff = std::hypot(current.x - target.x, current.y - target.y) >= PlacementTolerance;
    if (!onlyWhenOff) {
        transform.SetPosition(target);
    }
    return isOff;
}

}  // namespace tobrins::field::view
