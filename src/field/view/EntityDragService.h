#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/Direction.h"
#include "common/Float2.h"
#include "common/Int2.h"
#include "field/EntityDragEvents.h"
#include "field/view/IInputEvents.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/ui/Color.h"

namespace tobrins::field {
class Dynamite;
class Entity;
class Field;
class FilledEntity;
class PathfindingInfoService;
}  // namespace tobrins::field

namespace tobrins::field::view {

class CameraService;
class EntityUiViewSpawner;
class HighlightEffectService;
class IHighlightView;
class InputEntityProvider;

// Lets the player pick up a tobrin, the wizard or a dynamite and move it over the field. While the
// finger moves the entity follows it on the level plane; the service works out the cell the entity
// would be dropped on and announces the gesture as BeginDrag, Drag and EndDrag with that cell. It
// shows what depends on what lies under the entity: one cell highlight (where the entity will land,
// or where a tobrin will stand to mine), the merge-expected sound and the dynamite's sound.
class EntityDragService final : public EntityDragEvents {
public:
    static constexpr platform::ui::Color kHighlightBlue{0.0f, 0.44705883f, 1.0f, 1.0f};
    static constexpr platform::ui::Color kHighlightGreen{0.0f, 1.0f, 0.0f, 1.0f};

    // The fill a dynamite's blast would add to a fill entity.
    using DynamiteFill = std::function<float(const Dynamite& dynamite, const FilledEntity& target)>;

    // entityEvents: the entity hub of the field input. Without dynamiteFill a dynamite over a rock
    // previews no extra fill on its bar.
    EntityDragService(IInputEvents& entityEvents, const CameraService& camera, Field& field,
                      EntityUiViewSpawner& uiViews, const InputEntityProvider& inputUtil,
                      const PathfindingInfoService& pathfindingInfoService,
                      HighlightEffectService& highlightEffectService, DynamiteFill dynamiteFill = {});
    EntityDragService(const EntityDragService&) = delete;
    EntityDragService& operator=(const EntityDragService&) = delete;
    ~EntityDragService() override;

    void Initialize();
    void Dispose();

    bool IsEnabled() const { return isEnabled_; }
    // Switching dragging off while an entity is held first drops it where it is.
    void SetIsEnabled(bool isEnabled);
    // Set by the tutorial: the only cell where a drop is accepted.
    const std::optional<common::Int2>& TutorialDropPosition() const { return tutorialDropPosition_; }
    void SetTutorialDropPosition(std::optional<common::Int2> cell) { tutorialDropPosition_ = cell; }

    // The entity picked at the last touch and not yet released.
    const std::shared_ptr<Entity>& HeldEntity() const { return entity_; }
    const std::shared_ptr<Entity>& EnteredEntity() const { return enteredEntity_; }

    // The cell a drop of the entity would target with the finger at (fx, fy), in cells.
    common::Int2 GetDropCell(const Entity& entity, common::Float2 finger) const;

private:
    void OnInitializePotentialDrag(const platform::ui::PointerEventData& data);
    void OnBeginDrag(const platform::ui::PointerEventData& data);
    void OnDrag(const platform::ui::PointerEventData& data);
    void OnEndDrag(const platform::ui::PointerEventData* data);
    void Process(const platform::ui::PointerEventData* data, DragEvent& event);
    void ShowLandingHighlight(common::Float2 finger);
    void ShowHighlight(common::Int2 cell, bool arrow, common::Direction direction,
                       const platform::ui::Color& color);
    void HideHighlight();
    void Enter(const std::shared_ptr<Entity>& hovered);
    void Leave();
    void StartMiningPreview(bool withArrow, bool withTutorial);
    void OnMiningPreview(bool withArrow, bool withTutorial);
    void StartDynamitePreview();
    void StartFillPreview();
    void StopPreview();
    void OnEntityRemoved(const std::shared_ptr<Entity>& entity);
    void OnEntityMoved(const std::shared_ptr<Entity>& entity);

    IInputEvents& entityEvents_;
    const CameraService& camera_;
    Field& field_;
    EntityUiViewSpawner& uiViews_;
    const InputEntityProvider& inputUtil_;
    const PathfindingInfoService& pathfindingInfoService_;
    HighlightEffectService& highlightEffectService_;
    DynamiteFill dynamiteFill_;

    // Ends the running hover preview.
    std::function<void()> stopPreview_;
    std::shared_ptr<Entity> entity_;
    std::shared_ptr<Entity> enteredEntity_;
    std::shared_ptr<IHighlightView> highlight_;
    bool isEnabled_ = true;
    bool isEnding_ = false;
    std::optional<common::Int2> tutorialDropPosition_;
    IInputEvents::PointerEvent::Token tokens_[4] = {};
    platform::reactive::CompositeDisposable fieldSubscriptions_;
};

}  // namespace tobrins::field::view
