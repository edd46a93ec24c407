#pragma once

#include <memory>
#include <optional>

#include "common/Int2.h"
#include "field/IEntityDragService.h"
#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/checkers/DragCheckerData.h"

namespace tobrins::tutorial {

// Passes while the last drag that began (or ended, by DragType) since the activation was the
// drag of the entity its finder names at that moment; a later drag of another entity clears it.
class DragChecker final : public TutorialChecker<DragCheckerData> {
public:
    DragChecker(std::shared_ptr<const DragCheckerData> data, field::IEntityDragService& dragService);
    ~DragChecker() override;

    void Link(const TutorialNodesContainer& nodes) override;
    bool Check() override { return isActivated_; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnDrag(TutorialDragType type, const std::shared_ptr<field::Entity>& entity);

    field::IEntityDragService& dragService_;
    EntityResultFinder* finder_ = nullptr;
    std::optional<field::IEntityDragService::DragEvent::Token> beginToken_;
    std::optional<field::IEntityDragService::DragEvent::Token> endToken_;
    bool isActivated_ = false;
};

}  // namespace tobrins::tutorial
