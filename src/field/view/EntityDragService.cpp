/*
 * Carries a draggable entity under the finger from press to drop and shows what a drop there would
 * do. A press picks the entity; the drag events after it go through Process, which moves it, works
 * out the drop cell, updates the hovered entity and its preview, and then tells the listeners. The
 * held entity, the hovered one, the highlight and the function that stops the running preview are
 * shared state, at most one of each. Leave takes down what Enter puts up, so a new hover must go
 * through Leave first.
 */
#include "field/view/EntityDragService.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "common/Constants.h"
#include "common/ShaftType.h"
#include "common/SoundType.h"
#include "field/EntityClasses.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "field/IDraggableEntity.h"
#include "field/NeighbourInfoService.h"
#include "field/PathfindingInfoService.h"
#include "field/view/AudioSystem.h"
#include "field/view/CameraService.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/HighlightEffectService.h"
#include "field/view/IAdditionalFillUiProvider.h"
#include "field/view/IHighlightView.h"
#include "field/view/IRemainingTimeUiProvider.h"
#include "field/view/ISoundController.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/VisualStateExtensions.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::field::view {

namespace {

namespace ui = platform::ui;
using common::Direction;
using common::Float2;
using common::Int2;

// How close to an edge of its own cell the finger must come to target the neighbour across it.
constexpr float kDragEdgeFraction = 0.3f;

common::Float2 DragFingerOf(const Entity& entity) {
    const auto& size = common::Constants::Cell::Size;
    return {entity.WorldPosition().x / size.x, entity.WorldPosition().z / size.y};
}

// Rounds down rather than towards zero: -0.2 gives cell -1, where a plain cast would give 0.
Int2 DragCellOf(Float2 finger) {
    return {static_cast<std::int32_t>(std::floor(finger.x)), static_cast<std::int32_t>(std::floor(finger.y))};
}

// A fill entity that still fills; the smithy never does.
bool IsDragFillTarget(const Entity* entity) {
    const auto* filled = dynamic_cast<const FilledEntity*>(entity);
    if (filled == nullptr || filled->IsFilled()) {
        return false;
    }
    const auto* shaft = dynamic_cast<const Shaft*>(entity);
    return shaft == nullptr || shaft->Type() != common::ShaftType::Smithy;
}

template <typename T>
bool IsDragged(const Entity* entity) {
    return dynamic_cast<const T*>(entity) != nullptr;
}

void DragStopAndPlay(common::SoundType sound) {
    if (auto* audio = AudioSystem::Instance()) {
        audio->Sound().StopAndPlay(sound);
    }
}

void DragStopPreviewSounds() {
    if (auto* audio = AudioSystem::Instance()) {
        audio->Sound().Stop(common::SoundType::MergeExpected);
        audio->Sound().Stop(common::SoundType::DynamiteExplodeExpected);
    }
}

}  // namespace

EntityDragService::EntityDragService(IInputEvents& entityEvents, const CameraService& camera, Field& field,
                                     EntityUiViewSpawner& uiViews, const InputEntityProvider& inputUtil,
                                     const PathfindingInfoService& pathfindingInfoService,
                                     HighlightEffectService& highlightEffectService,
                                     DynamiteFill dynamiteFill)
    : entityEvents_(entityEvents),
      camera_(camera),
      field_(field),
      uiViews_(uiViews),
      inputUtil_(inputUtil),
      pathfindingInfoService_(pathfindingInfoService),
      highlightEffectService_(highlightEffectService),
      dynamiteFill_(std::move(dynamiteFill)) {}

EntityDragService::~EntityDragService() {
    StopPreview();
}

void EntityDragService::Initialize() {
    tokens_[0] = entityEvents_.InitializePotentialDrag().Add(
        [this](const ui::PointerEventData& data) { OnInitializePotentialDrag(data); });
    tokens_[1] =
        entityEvents_.BeginDrag().Add([this](const ui::PointerEventData& data) { OnBeginDrag(data); });
    tokens_[2] = entityEvents_.Drag().Add([this](const ui::PointerEventData& data) { OnDrag(data); });
    tokens_[3] = entityEvents_.EndDrag().Add([this](const ui::PointerEventData& data) { OnEndDrag(&data); });
    // What is held or hovered may leave the field or move while the finger is down (a zone
    // transition, a level unload): the drag must not go on with it.
    fieldSubscriptions_.Add(field_.EntityRemoveStream().Subscribe(
        [this](const Field::Removal& removal) { OnEntityRemoved(removal.first); }));
    fieldSubscriptions_.Add(field_.EntityMoveStream().Subscribe(
        [this](const std::shared_ptr<Entity>& entity) { OnEntityMoved(entity); }));
}

void EntityDragService::Dispose() {
    entityEvents_.InitializePotentialDrag().Remove(tokens_[0]);
    entityEvents_.BeginDrag().Remove(tokens_[1]);
    entityEvents_.Drag().Remove(tokens_[2]);
    entityEvents_.EndDrag().Remove(tokens_[3]);
    fieldSubscriptions_.Clear();
    StopPreview();
}

void EntityDragService::SetIsEnabled(bool isEnabled) {
    // The running drag ends while the service is still enabled, as Process ignores a disabled one
    // and the drop would go unannounced. The entity's own screen point stands in for the finger,
    // so it is dropped where it is held.
    if (!isEnabled && entity_ != nullptr) {
        const auto screen = camera_.WorldPositionToScreenPoint(entity_->WorldPosition());
        ui::PointerEventData data;
        data.position = {screen.x, screen.y};
        OnEndDrag(&data);
    }
    isEnabled_ = isEnabled;
}

void EntityDragService::OnInitializePotentialDrag(const ui::PointerEventData& data) {
    // A press while something is still held ends that drag first; without pointer data the old
    // entity is dropped where it last was.
    if (entity_ != nullptr) {
        OnEndDrag(nullptr);
    }
    entity_ = inputUtil_.GetEntityByScreenPosWithPriority<IDraggableEntity, IDraggableEntity>(data.position);
}

void EntityDragService::OnBeginDrag(const ui::PointerEventData& data) {
    Process(&data, BeginDrag());
}

void EntityDragService::OnDrag(const ui::PointerEventData& data) {
    HideHighlight();
    Process(&data, Drag());
}

void EntityDragService::OnEndDrag(const ui::PointerEventData* data) {
    // A listener of the drop may remove the held entity, which comes back here through
    // OnEntityRemoved; the inner call must not end the drag a second time.
    if (isEnding_) {
        return;
    }
    isEnding_ = true;
    HideHighlight();
    // The drop ends the previews of a tobrin or a dynamite (never the wizard's): stopped here,
    // before the drop, as its first step.
    if (isEnabled_ && (IsDragged<Worker>(entity_.get()) || IsDragged<Dynamite>(entity_.get()))) {
        DragStopPreviewSounds();
    }
    Process(data, EndDrag());
    // Process may have entered an entity again, so the hover is cleared only now, and before
    // entity_ is released: the preview's stop function reaches the entity by a weak pointer.
    Leave();
    entity_ = nullptr;
    isEnding_ = false;
}

void EntityDragService::Process(const ui::PointerEventData* data, DragEvent& event) {
    if (!isEnabled_ || entity_ == nullptr) {
        return;
    }
    // The event's listeners may release the entity (a drop that removes it): keep it alive.
    const std::shared_ptr<Entity> entity = entity_;
    // Without pointer data, or when the point does not project onto the level plane, the entity
    // stays where it is and the drop cell is worked out from there.
    if (data != nullptr) {
        if (const auto point = camera_.ProjectScreenPointOnLevelPlane(data->position)) {
            entity->SetWorldPosition(*point);
        }
    }
    const Float2 finger = DragFingerOf(*entity);
    const Int2 cell = GetDropCell(*entity, finger);
    if (FieldExtensions::Contains(field_, cell)) {
        const auto& atCell = field_.GetAll(cell);
        // Decorations do not count as hovered; a cell that is empty or holds nothing else leaves
        // this null.
        std::shared_ptr<Entity> hovered;
        for (const auto& present : atCell) {
            if (!IsDragged<Decoration>(present.get())) {
                hovered = present;
                break;
            }
        }
        if (hovered == enteredEntity_ || hovered == entity) {
            if (!atCell.empty() && IsDragged<Decoration>(atCell.front().get())) {
                // Over a decoration the landing mark is shown only when at least one cell of the
                // zone around it is connected to the entity's cell.
                const auto border = PathfindingInfoService::GetBufferZone(atCell.front()->Cells());
                if (std::any_of(border.begin(), border.end(), [&](Int2 around) {
                        return pathfindingInfoService_.AreNodesConnected(entity->GridPosition(), around);
                    })) {
                    ShowLandingHighlight(finger);
                }
            }
        } else {
            // Leave clears the old hover and its preview, so it must come before Enter; the other
            // way round it would take down the new one.
            Leave();
            Enter(hovered);
        }
    } else {
        if (enteredEntity_ != nullptr) {
            Leave();
        }
        ShowLandingHighlight(finger);
    }
    // The hover is up to date by now. The cell may lie outside the field, so listeners must be
    // ready for that.
    event.Invoke(entity, cell);
}

// Gives the cell under the finger, except over the entity's own cell with no other entity first
// there: then a finger near an edge gives the neighbour across it. For own cell (4, 2), a finger
// at (4.5, 2.2) is 0.2 past the edge at y 2, under 0.3, and gives (4, 1); one in the middle gives
// (4, 2).
Int2 EntityDragService::GetDropCell(const Entity& entity, Float2 finger) const {
    const Int2 fingerCell = DragCellOf(finger);
    if (!FieldExtensions::Contains(field_, fingerCell)) {
        return fingerCell;
    }
    const auto first = field_.Get(fingerCell);
    if (first != nullptr && first.get() != &entity) {
        return fingerCell;
    }
    if (fingerCell != entity.GridPosition()) {
        return fingerCell;
    }
    const float fx = finger.x - static_cast<float>(fingerCell.x);
    const float fy = finger.y - static_cast<float>(fingerCell.y);
    std::vector<Int2> candidates;
    if (fy < kDragEdgeFraction) {
        candidates.push_back(fingerCell + Int2{0, -1});
    } else if (fy > 1.0f - kDragEdgeFraction) {
        candidates.push_back(fingerCell + Int2{0, 1});
    }
    if (fx < kDragEdgeFraction) {
        candidates.push_back(fingerCell + Int2{-1, 0});
    } else if (fx > 1.0f - kDragEdgeFraction) {
        candidates.push_back(fingerCell + Int2{1, 0});
    }
    // Near a corner there are two candidates and the nearer centre wins: a finger at (4.1, 2.2)
    // has squared distance 0.65 to the centre of (4, 1) and 0.45 to that of (3, 2), so (3, 2) is
    // taken. On a tie the first candidate, across the y edge, stays. With no candidate the result
    // is the own cell.
    Int2 best = fingerCell;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Int2 candidate : candidates) {
        const float dx = static_cast<float>(candidate.x) + 0.5f - finger.x;
        const float dy = static_cast<float>(candidate.y) + 0.5f - finger.y;
        const float distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

void EntityDragService::ShowLandingHighlight(Float2 finger) {
    // While a tutorial drop position is set, the mark stays on the entity's own cell, wherever the
    // finger is.
    if (tutorialDropPosition_.has_value()) {
        ShowHighlight(entity_->GridPosition(), false, Direction::Up, kHighlightBlue);
        return;
    }
    Int2 cell;
    // Half a cell is taken off so that a finger at a cell's centre gives whole numbers: (3.5, 2.5)
    // becomes (3, 2). If no free cell is found, no mark is shown.
    if (pathfindingInfoService_.TryGetNearestEmptyFieldCell(
            entity_->GridPosition(), {finger.x - 0.5f, finger.y - 0.5f}, cell, entity_->GridPosition())) {
        ShowHighlight(cell, false, Direction::Up, kHighlightBlue);
    }
}

void EntityDragService::ShowHighlight(Int2 cell, bool arrow, Direction direction, const ui::Color& color) {
    // highlight_ holds a single mark, so the old one is hidden before its pointer is overwritten;
    // otherwise nothing here could hide it later.
    HideHighlight();
    highlight_ = highlightEffectService_.ShowHighlightInPosition(cell);
    if (highlight_ == nullptr) {
        return;
    }
    highlight_->SetArrowActive(arrow);
    if (arrow) {
        highlight_->SetArrowRotation(direction);
    }
    highlight_->SetColor(color);
}

void EntityDragService::HideHighlight() {
    if (highlight_ != nullptr) {
        highlightEffectService_.HideHighlight(highlight_);
        highlight_ = nullptr;
    }
}

void EntityDragService::Enter(const std::shared_ptr<Entity>& hovered) {
    enteredEntity_ = hovered;
    if (hovered == nullptr) {
        return;
    }
    const auto* dragged = dynamic_cast<const LevelEntity*>(entity_.get());
    const auto* other = dynamic_cast<const LevelEntity*>(hovered.get());
    const bool sameKind = (IsDragged<Worker>(entity_.get()) && IsDragged<Worker>(hovered.get())) ||
                          (IsDragged<Dynamite>(entity_.get()) && IsDragged<Dynamite>(hovered.get()));
    // The casts give null for an entity without a level, so sameKind is tested before the levels
    // are read.
    if (sameKind && dragged->Level() == other->Level()) {
        DragStopAndPlay(common::SoundType::MergeExpected);
    }
    if (IsDragged<Dynamite>(entity_.get()) && IsDragged<FilledEntity>(hovered.get())) {
        StartDynamitePreview();
        return;
    }
    if (IsDragged<Worker>(entity_.get()) && IsDragFillTarget(hovered.get())) {
        StartMiningPreview(true, true);
    } else if (IsDragged<Wizard>(entity_.get()) && IsDragFillTarget(hovered.get())) {
        StartMiningPreview(false, false);
    }
}

void EntityDragService::Leave() {
    // Runs even with nothing hovered, since a landing mark can be up then too.
    HideHighlight();
    if (enteredEntity_ == nullptr) {
        return;
    }
    // The mark first: a bar without a preview stays up while the mark is on.
    uiViews_.SetDynamiteOverState(*enteredEntity_, false);
    if (const auto additional = uiViews_.Get<IAdditionalFillUiProvider>(*enteredEntity_)) {
        additional->SetAdditionalFillAmount(0.0f, 0.0f);
    }
    enteredEntity_ = nullptr;
    StopPreview();
}

void EntityDragService::StartMiningPreview(bool withArrow, bool withTutorial) {
    // stopPreview_ holds one stop function; replacing it without calling it would leave the old
    // handler on the entity.
    StopPreview();
    const auto token = entity_->WorldPositionChanged().Add(
        [this, withArrow, withTutorial](IEntity&) { OnMiningPreview(withArrow, withTutorial); });
    const std::weak_ptr<Entity> weak = entity_;
    stopPreview_ = [weak, token] {
        if (const auto entity = weak.lock()) {
            entity->WorldPositionChanged().Remove(token);
        }
    };
    // Run once now, so that the mark does not wait for the next position change.
    OnMiningPreview(withArrow, withTutorial);
}

void EntityDragService::OnMiningPreview(bool withArrow, bool withTutorial) {
    HideHighlight();
    if (entity_ == nullptr || enteredEntity_ == nullptr) {
        return;
    }
    if (withTutorial && tutorialDropPosition_.has_value()) {
        const Int2 tutorialCell = *tutorialDropPosition_;
        // The target must lie one cell on in y from the tutorial's drop cell: with drop cell (5,
        // 3) its grid position is (5, 4), and the green mark with its arrow up goes on (5, 3).
        // Over any other target the blue mark stays on the entity's own cell.
        if (IsDragFillTarget(enteredEntity_.get()) &&
            enteredEntity_->GridPosition() == tutorialCell + Int2{0, 1}) {
            ShowHighlight(tutorialCell, true, Direction::Up, kHighlightGreen);
        } else {
            ShowHighlight(entity_->GridPosition(), false, Direction::Up, kHighlightBlue);
        }
        return;
    }
    const Float2 finger = DragFingerOf(*entity_);
    Int2 cell;
    if (!pathfindingInfoService_.TryGetNearestEmptyFieldCell(
            entity_->GridPosition(), {finger.x - 0.5f, finger.y - 0.5f}, cell, entity_->GridPosition())) {
        return;
    }
    // The nearest free cell can lie away from the hovered entity; a mark there would promise
    // mining that the landing place does not fit, so only cells in its zone pass.
    const auto zone = PathfindingInfoService::AddBufferZone(enteredEntity_->Cells());
    if (std::find(zone.begin(), zone.end(), cell) == zone.end()) {
        return;
    }
    std::shared_ptr<Worker> standing;
    if (FieldExtensions::TryGet<Worker>(field_, cell, standing) && standing != entity_) {
        return;
    }
    ShowHighlight(cell, withArrow, NeighbourInfoService::GetDirection(cell, *enteredEntity_),
                  kHighlightGreen);
}

void EntityDragService::StartDynamitePreview() {
    const auto& target = enteredEntity_;
    const auto zone = PathfindingInfoService::AddBufferZone(target->Cells());
    // One cell that is empty, or whose first entity is neither a decoration nor blocking, is
    // enough to count as a way in.
    bool walledIn = true;
    for (const Int2 cell : zone) {
        const auto first = field_.Get(cell);
        if (first == nullptr ||
            (!IsDragged<Decoration>(first.get()) && !PathfindingInfoService::IsBlockingEntity(first.get()))) {
            walledIn = false;
            break;
        }
    }
    if (walledIn) {
        return;
    }
    // An opening is not enough: some cell of the zone must also be connected to the dynamite's own
    // cell.
    if (!std::any_of(zone.begin(), zone.end(), [&](Int2 cell) {
            return pathfindingInfoService_.AreNodesConnected(entity_->GridPosition(), cell);
        })) {
        return;
    }
    StartFillPreview();
    uiViews_.SetDynamiteOverState(*target, true);
    // The reference cast throws for any other class; Enter starts this preview only over a
    // FilledEntity.
    if (!dynamic_cast<const FilledEntity&>(*target).IsFilled()) {
        DragStopAndPlay(common::SoundType::DynamiteExplodeExpected);
    }
}

void EntityDragService::StartFillPreview() {
    const auto additional = uiViews_.Get<IAdditionalFillUiProvider>(*enteredEntity_);
    const auto remaining = uiViews_.Get<IRemainingTimeUiProvider>(*enteredEntity_);
    const auto overlay = uiViews_.Get<IEntityUiView>(*enteredEntity_);
    if (additional == nullptr || remaining == nullptr || overlay == nullptr || !dynamiteFill_) {
        return;
    }
    StopPreview();
    const std::weak_ptr<Entity> target = enteredEntity_;
    // The amount to add is worked out once, while the bar's fill is read anew at each update. With
    // 0.25 to add, a bar that has grown from 0.4 to 0.5 gives a preview of 0.25 starting at 0.5.
    const float added = dynamiteFill_(dynamic_cast<const Dynamite&>(*entity_),
                                      dynamic_cast<const FilledEntity&>(*enteredEntity_));
    // The bar goes on filling while the rock is mined, so the preview starts from its fill now.
    const auto update = [target, overlay, additional, remaining, added] {
        const auto entity = target.lock();
        // The target or its overlay may go while the dynamite is still held; the handler then does
        // nothing.
        if (entity == nullptr || overlay->IsDestroyed()) {
            return;
        }
        const platform::ui::Image* bar =
            remaining->RemainingTimeProgressBar(VisualStateExtensions::AsVisualState(entity.get()));
        additional->SetAdditionalFillAmount(bar != nullptr ? bar->FillAmount() : 0.0f, added);
    };
    const auto token = entity_->WorldPositionChanged().Add([update](IEntity&) { update(); });
    const std::weak_ptr<Entity> weak = entity_;
    stopPreview_ = [weak, token] {
        if (const auto entity = weak.lock()) {
            entity->WorldPositionChanged().Remove(token);
        }
    };
    update();
}

void EntityDragService::StopPreview() {
    if (stopPreview_) {
        // Cleared before it is called, so a nested call finds nothing to stop. The explicit null
        // is needed because a moved-from std::function may still hold something.
        auto stop = std::move(stopPreview_);
        stopPreview_ = nullptr;
        stop();
    }
}

void EntityDragService::OnEntityRemoved(const std::shared_ptr<Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    if (entity == entity_) {
        // The held entity is gone: the drag ends here, and the drop finds nothing to do with it. A
        // drop that removes it (a merge) is already ending the drag.
        OnEndDrag(nullptr);
    } else if (entity == enteredEntity_) {
        // The hovered entity is gone but the drag goes on; without this its preview and mark would
        // outlive it.
        Leave();
    }
}

void EntityDragService::OnEntityMoved(const std::shared_ptr<Entity>& entity) {
    // A hovered entity that moved away is no longer under the finger; the next move enters again.
    if (entity != nullptr && entity == enteredEntity_ && entity != entity_) {
        Leave();
    }
}

}  // namespace tobrins::field::view
