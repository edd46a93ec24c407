/*
 * Turns drag events into a flag for the tutorial: Initialize subscribes to the service's begin and
 * end streams, OnDrag updates the flag, and Dispose unsubscribes. Link has to come before the
 * drags, because without a finder each matching drag clears the flag.
 */
#include "tutorial/nodes/checkers/DragChecker.h"

#include <utility>

#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

DragChecker::DragChecker(std::shared_ptr<const DragCheckerData> data, field::IEntityDragService& dragService)
    : TutorialChecker(std::move(data)), dragService_(dragService) {}

DragChecker::~DragChecker() {
    Dispose();
}

void DragChecker::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<EntityResultFinder>(Data().Finder);
}

void DragChecker::Initialize() {
    // A repeated Initialize would otherwise overwrite the tokens and leave the old handlers
    // subscribed.
    Dispose();
    isActivated_ = false;
    beginToken_ =
        dragService_.BeginDrag().Add([this](const std::shared_ptr<field::Entity>& entity, common::Int2) {
            OnDrag(TutorialDragType::Begin, entity);
        });
    endToken_ = dragService_.EndDrag().Add([this](const std::shared_ptr<field::Entity>& entity,
                                                  common::Int2) { OnDrag(TutorialDragType::End, entity); });
}

void DragChecker::Dispose() {
    if (beginToken_.has_value()) {
        dragService_.BeginDrag().Remove(*beginToken_);
        beginToken_.reset();
    }
    if (endToken_.has_value()) {
        dragService_.EndDrag().Remove(*endToken_);
        endToken_.reset();
    }
}

void DragChecker::OnDrag(TutorialDragType type, const std::shared_ptr<field::Entity>& entity) {
    // With DragType Begin, an End event leaves here without touching the flag, so the result
    // outlasts the drag itself.
    if (type != Data().DragType) {
        return;
    }
    const std::shared_ptr<field::Entity> found = finder_ != nullptr ? finder_->Get() : nullptr;
    isActivated_ = found != nullptr && found == entity;
}

}  // namespace tobrins::tutorial
