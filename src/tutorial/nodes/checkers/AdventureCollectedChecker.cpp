/*
 * Turns one of two claim streams into a latched answer: Link finds the cell, Initialize subscribes
 * to the stream that Timing picks, and a matching claim sets the flag that Check returns. Dispose
 * ends the listening but leaves the flag set.
 */
#include "tutorial/nodes/checkers/AdventureCollectedChecker.h"

#include <utility>

#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

AdventureCollectedChecker::AdventureCollectedChecker(
    std::shared_ptr<const AdventureCollectedCheckerData> data,
    platform::reactive::Observable<common::Int2> beforeClaimed,
    platform::reactive::Observable<common::Int2> afterClaimed)
    : TutorialChecker(std::move(data)),
      beforeClaimed_(std::move(beforeClaimed)),
      afterClaimed_(std::move(afterClaimed)) {}

AdventureCollectedChecker::~AdventureCollectedChecker() {
    disposables_.Dispose();
}

void AdventureCollectedChecker::Link(const TutorialNodesContainer& nodes) {
    posFinder_ = nodes.GetTutorialObject<GridCellFinder>(Data().Finder);
}

void AdventureCollectedChecker::Initialize() {
    const platform::reactive::Observable<common::Int2>& claims =
        Data().Timing == AdventureCollectedTiming::Before ? beforeClaimed_ : afterClaimed_;
    disposables_.Add(claims.Subscribe([this](common::Int2 cell) { OnClaimed(cell); }));
}

void AdventureCollectedChecker::Dispose() {
    disposables_.Clear();
}

void AdventureCollectedChecker::OnClaimed(common::Int2 cell) {
    // The finder is asked at each claim, not once at Link, so the claim is compared with the cell
    // it gives at that moment.
    if (posFinder_ != nullptr && posFinder_->Get() == cell) {
        result_ = true;
    }
}

}  // namespace tobrins::tutorial
