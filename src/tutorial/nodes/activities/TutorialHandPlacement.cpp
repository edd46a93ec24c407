/*
 * Works out where tutorial views hang and where they sit on screen. Positions pass through a
 * chain: a grid cell becomes a world point, the camera turns that into a screen point, and the
 * items root turns the screen point into its own local space. A link that is absent, such as the
 * camera or the items root, gives an empty optional that passes unchanged to the caller. Nothing
 * is stored between calls.
 */
#include "tutorial/nodes/activities/TutorialHandPlacement.h"

#include "common/Coords.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"
#include "tutorial/nodes/activities/ITutorialScreens.h"
#include "tutorial/view/TutorialView.h"

namespace tobrins::tutorial {

platform::engine::GameObject& TutorialHandPlacement::HandLayer(const TutorialUiLayers& layers,
                                                               bool behindHud) {
    // A view without an items root falls back to the world root, so the caller gets a layer even
    // when behindHud is false.
    if (behindHud || layers.view.ItemsRoot() == nullptr) {
        return layers.worldRoot;
    }
    return *layers.view.ItemsRoot();
}

void TutorialHandPlacement::AttachFirst(platform::engine::GameObject& view,
                                        platform::engine::GameObject& layer) {
    view.SetParent(&layer, false);
    // Must follow SetParent: the sibling order counts among the children of the current parent.
    view.SetAsFirstSibling();
}

void TutorialHandPlacement::Attach(platform::engine::GameObject& view, platform::engine::GameObject& layer) {
    view.SetParent(&layer, false);
}

std::optional<platform::ui::Vector2> TutorialHandPlacement::ScreenToItems(const TutorialView& view,
                                                                          platform::ui::Vector2 screen) {
    platform::engine::GameObject* items = view.ItemsRoot();
    if (items == nullptr) {
        return std::nullopt;
    }
    return platform::ui::RectTransform::Of(*items).ScreenPointToLocal(screen);
}

std::optional<platform::ui::Vector2> TutorialHandPlacement::WorldToItems(
    const TutorialView& view, const WorldCameraSource& camera, const platform::engine::Vector3& world) {
    // Two cases end as null here: an empty source, which would throw if called, and a source that
    // has no camera to give.
    const platform::world::Camera* fieldCamera = camera ? camera() : nullptr;
    if (fieldCamera == nullptr) {
        return std::nullopt;
    }
    const platform::engine::Vector3 screen = fieldCamera->WorldToScreenPoint(world);
    // The depth in screen.z is dropped, since the items root needs only the flat point.
    return ScreenToItems(view, {screen.x, screen.y});
}

std::optional<platform::ui::Vector2> TutorialHandPlacement::CellToItems(const TutorialView& view,
                                                                        const WorldCameraSource& camera,
                                                                        common::Int2 cell) {
    return WorldToItems(view, camera, common::Coords::GridToWorld(cell));
}

void TutorialHandPlacement::PlaceAtScreenPoint(platform::engine::GameObject& view,
                                               platform::ui::Vector2 screen) {
    platform::engine::GameObject* parent = view.Parent();
    if (parent == nullptr) {
        return;
    }
    // Works under whichever parent the view has, not just the items root. When the parent's
    // mapping cannot be inverted, the view stays where it was.
    const std::optional<platform::ui::Vector2> local =
        platform::ui::RectTransform::LocalToScreenOf(*parent).Invert(screen);
    if (!local.has_value()) {
        return;
    }
    platform::engine::Transform& transform = view.GetTransform();
    // Keeps the view's own z, so only its place in the plane changes.
    transform.localPosition = {local->x, local->y, transform.localPosition.z};
}

void TutorialHandPlacement::SetAnchoredPosition(platform::engine::GameObject& view,
                                                platform::ui::Vector2 position) {
    platform::ui::RectTransform::Of(view).SetAnchoredPosition(position);
}

bool TutorialHandPlacement::IsHintVisible(const ITutorialScreens& screens) {
    return screens.IsOnlyNotClosableWindowsOpened() && !screens.IsAnyPopupOpen();
}

}  // namespace tobrins::tutorial
