/*
 * Declares the listener that keeps merge partners lit from the start of a drag to its end. It
 * borrows the three services it is given, and the drag and highlight services must outlive it,
 * since the destructor still calls them through Dispose.
 */
#pragma once

#include <memory>
#include <vector>

#include "common/IInitializable.h"
#include "field/IEntityDragService.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::field {
class Entity;
class Field;
}  // namespace tobrins::field

namespace tobrins::field::view {

class HighlightEffectService;
class IHighlightView;

// While a tobrin or a dynamite is held, every partner it could merge with is highlighted green.
class MergeHighlightEffectService final : public common::IInitializable<>,
                                          public platform::reactive::IDisposable {
public:
    MergeHighlightEffectService(IEntityDragService& entityDragService, const Field& field,
                                HighlightEffectService& highlightEffectService);
    // The subscribed handlers capture this, and a copy would hold the same tokens and remove them
    // a second time.
    MergeHighlightEffectService(const MergeHighlightEffectService&) = delete;
    MergeHighlightEffectService& operator=(const MergeHighlightEffectService&) = delete;
    ~MergeHighlightEffectService() override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnBeginDrag(const std::shared_ptr<Entity>& entity);
    void HideAll();

    IEntityDragService& entityDragService_;
    const Field& field_;
    HighlightEffectService& highlightEffectService_;
    // What the current drag has shown, kept so that HideAll returns exactly these.
    std::vector<std::shared_ptr<IHighlightView>> activeHighlights_;
    // kNoToken means not subscribed.
    IEntityDragService::DragEvent::Token beginDragToken_ = IEntityDragService::DragEvent::kNoToken;
    IEntityDragService::DragEvent::Token endDragToken_ = IEntityDragService::DragEvent::kNoToken;
};

}  // namespace tobrins::field::view
