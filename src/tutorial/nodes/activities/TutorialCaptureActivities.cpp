/*
 * Steps that capture an answer at one moment so that later nodes can read it back. Link looks up
 * the finder named by the record's guid and has to run first, because the later calls skip a
 * finder that is still null. The shaft choice is made in Dispose and written into another node,
 * while the position and worker steps copy in Initialize and answer for themselves.
 */
#include "tutorial/nodes/activities/TutorialCaptureActivities.h"

#include <utility>

#include "field/Field.h"
#include "field/Shaft.h"
#include "field/ShaftLevelUpService.h"
#include "field/Worker.h"
#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

Tutorial5SelectShaftActivity::Tutorial5SelectShaftActivity(
    std::shared_ptr<const Tutorial5SelectShaftActivityData> data, field::ShaftLevelUpService& levelUps,
    const field::Field& field)
    : TutorialActivity(std::move(data)), levelUpInfo_(levelUps.ShaftLevelUpInfoProvider()), field_(field) {}

void Tutorial5SelectShaftActivity::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<Tutorial5ShaftFinder>(Data().Finder);
}

common::ShaftType Tutorial5SelectShaftActivity::Choose() const {
    const auto qualifies = [this](const field::Shaft& shaft) {
        return shaft.IsActivated() && levelUpInfo_.GetLevelUpInfo(shaft).IsBonusLevelAvailable();
    };
    // The smithy is set aside instead of being tested in the loop, so a qualifying shaft that
    // comes after it still wins: in the order smithy, A, with both qualifying, A is returned.
    const field::Shaft* smithy = nullptr;
    for (const auto& shaft : field_.GetAll<field::Shaft>()) {
        if (shaft->Type() == common::ShaftType::Smithy) {
            smithy = smithy != nullptr ? smithy : shaft.get();
        } else if (qualifies(*shaft)) {
            return shaft->Type();
        }
    }
    if (smithy != nullptr && qualifies(*smithy)) {
        return common::ShaftType::Smithy;
    }
    return common::ShaftType::First;
}

void Tutorial5SelectShaftActivity::Dispose() {
    if (finder_ != nullptr) {
        finder_->SetShaftType(Choose());
    }
}

void Tutorial5v2PositionActivity::Link(const TutorialNodesContainer& nodes) {
    input_ = nodes.GetTutorialObject<GridCellFinder>(Data().PositionInput);
}

void Tutorial5v2PositionActivity::Initialize() {
    // Without a finder the last position stays; the worker step below clears its worker instead.
    if (input_ != nullptr) {
        position_ = input_->Get();
    }
}

void Tutorial5v2WorkerActivity::Link(const TutorialNodesContainer& nodes) {
    input_ = nodes.GetTutorialObject<WorkerResultFinder>(Data().WorkerInput);
}

void Tutorial5v2WorkerActivity::Initialize() {
    worker_ = input_ != nullptr ? input_->Get() : nullptr;
}

std::shared_ptr<field::Worker> Tutorial5v2WorkerActivity::Find(FinderKind<std::shared_ptr<field::Worker>>) {
    return worker_;
}

common::Int2 Tutorial5v2WorkerActivity::Find(FinderKind<common::Int2>) {
    // Asks the worker on each call, so the cell follows a worker that has moved since it was
    // copied.
    return worker_ != nullptr ? worker_->GridPosition() : common::Int2{0, 0};
}

}  // namespace tobrins::tutorial
