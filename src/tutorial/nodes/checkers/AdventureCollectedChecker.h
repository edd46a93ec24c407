#pragma once

#include <memory>

#include "common/Int2.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/checkers/AdventureCollectedCheckerData.h"

namespace tobrins::tutorial {

// Passes for the rest of its life once a claim of the cell its finder names was heard, as the
// claim begins or once it was carried out (Timing). It listens from its first activation to its
// first end only: a step reached again (through a restart) answers with what it heard then.
class AdventureCollectedChecker final : public TutorialChecker<AdventureCollectedCheckerData> {
public:
    // The adventure's claimed cells, as each claim begins and once it was carried out.
    AdventureCollectedChecker(std::shared_ptr<const AdventureCollectedCheckerData> data,
                              platform::reactive::Observable<common::Int2> beforeClaimed,
                              platform::reactive::Observable<common::Int2> afterClaimed);
    ~AdventureCollectedChecker() override;

    void Link(const TutorialNodesContainer& nodes) override;
    bool Check() override { return result_; }
    void Initialize() override;
    void Dispose() override;

private:
    void OnClaimed(common::Int2 cell);

    platform::reactive::Observable<common::Int2> beforeClaimed_;
    platform::reactive::Observable<common::Int2> afterClaimed_;
    GridCellFinder* posFinder_ = nullptr;
    // Closed for good at the first end: later subscriptions end at once.
    platform::reactive::CompositeDisposable disposables_;
    bool result_ = false;
};

}  // namespace tobrins::tutorial
