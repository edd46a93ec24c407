#pragma once

#include <cstdint>
#include <memory>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/checkers/LevelCheckerData.h"
#include "tutorial/nodes/checkers/LevelUnloadCheckerData.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::tutorial {

// Passes while the player's level, counted from 1 (the saved level plus 1), lies within Min and
// Max, both included.
class LevelChecker final : public TutorialChecker<LevelCheckerData> {
public:
    LevelChecker(std::shared_ptr<const LevelCheckerData> data,
                 const userdata::IUserDataProxy<userdata::PersistentData>& persistent);

    bool Check() override;

private:
    const userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
};

// Passes once for the unloads of the level heard since the last check, heard while the step is
// current. The stream replays earlier unloads to a new subscriber: those do not count.
class LevelUnloadChecker final : public TutorialChecker<LevelUnloadCheckerData> {
public:
    // The level manager's before-unload stream.
    LevelUnloadChecker(std::shared_ptr<const LevelUnloadCheckerData> data,
                       platform::reactive::Observable<std::int32_t> beforeLevelUnload);
    ~LevelUnloadChecker() override;

    bool Check() override;
    void Initialize() override;
    void Dispose() override;

private:
    platform::reactive::Observable<std::int32_t> beforeLevelUnload_;
    platform::reactive::CompositeDisposable disposables_;
    bool levelUnload_ = false;
};

}  // namespace tobrins::tutorial
