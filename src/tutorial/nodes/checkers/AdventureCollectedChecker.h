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
// claim begins or once it was carried out (Timing). It listens while its step is active, each time
// the step is reached: a step reached again through a restart still hears claims.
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
    // Cleared at each end and filled again at the next activation.
    platform::reactive::CompositeDisposable disposables_;
    bool result_ = false;
};

}  // namespace tobrins::tutorial
