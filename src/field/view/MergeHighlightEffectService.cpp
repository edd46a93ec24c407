/*
 * Turns the drag service's begin and end events into a set of green highlights over the cells
 * whose entity the held one could merge with. Initialize subscribes to both events; a begin
 * collects the highlights it shows in activeHighlights_, and an end hands them all back to the
 * highlight service. Dispose drops both subscriptions and then hides what is still shown, and the
 * destructor runs it too.
 */
#include "field/view/MergeHighlightEffectService.h"

#include "field/DraggableExtensions.h"
#include "field/EntityClasses.h"
#include "field/Field.h"
#include "field/view/EntityDragService.h"
#include "field/view/HighlightEffectService.h"
#include "field/view/IHighlightView.h"

namespace tobrins::field::view {

namespace {

using DragEvent = IEntityDragService::DragEvent;

}  // namespace

MergeHighlightEffectService::MergeHighlightEffectService(IEntityDragService& entityDragService,
                                                         const Field& field,
                                                         HighlightEffectService& highlightEffectService)
    : entityDragService_(entityDragService), field_(field), highlightEffectService_(highlightEffectService) {}

MergeHighlightEffectService::~MergeHighlightEffectService() {
    Dispose();
}

void MergeHighlightEffectService::Initialize() {
    beginDragToken_ = entityDragService_.BeginDrag().Add(
        [this](const std::shared_ptr<Entity>& entity, common::Int2) { OnBeginDrag(entity); });
    endDragToken_ =
        entityDragService_.EndDrag().Add([this](const std::shared_ptr<Entity>&, common::Int2) { HideAll(); });
}

void MergeHighlightEffectService::Dispose() {
    // Testing and resetting the tokens lets Dispose run twice, once from the owner and once from
    // the destructor: the second pass finds kNoToken.
    if (beginDragToken_ != DragEvent::kNoToken) {
        entityDragService_.BeginDrag().Remove(beginDragToken_);
        beginDragToken_ = DragEvent::kNoToken;
    }
    if (endDragToken_ != DragEvent::kNoToken) {
        entityDragService_.EndDrag().Remove(endDragToken_);
        endDragToken_ = DragEvent::kNoToken;
    }
    HideAll();
}

void MergeHighlightEffectService::OnBeginDrag(const std::shared_ptr<Entity>& entity) {
    const auto highlight = [this](const auto& partners, const LevelEntity& dragged) {
        for (const auto& partner : partners) {
            if (DraggableExtensions::CanMerge(dragged, *partner)) {
                // A null result leaves nothing to colour or to hide later, so it is not kept.
                if (auto shown = highlightEffectService_.ShowHighlightInPosition(partner->GridPosition())) {
                    shown->SetColor(EntityDragService::kHighlightGreen);
                    activeHighlights_.push_back(std::move(shown));
                }
            }
        }
    };
    // Partners are sought among entities of the held one's own kind. An entity that is neither
    // kind, or a null pointer, fails both casts and shows nothing.
    if (const auto* worker = dynamic_cast<const Worker*>(entity.get())) {
        highlight(field_.GetAll<Worker>(), *worker);
    } else if (const auto* dynamite = dynamic_cast<const Dynamite*>(entity.get())) {
        highlight(field_.GetAll<Dynamite>(), *dynamite);
    }
}

void MergeHighlightEffectService::HideAll() {
    for (const auto& highlight : activeHighlights_) {
        highlightEffectService_.HideHighlight(highlight);
    }
    // Emptied after the handover, so an end of drag followed by Dispose does not hide the same
    // highlight twice.
    activeHighlights_.clear();
}

}  // namespace tobrins::field::view
