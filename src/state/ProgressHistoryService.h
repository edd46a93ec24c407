#pragma once

#include <cstdint>

#include "common/IInitializable.h"
#include "platform/log/Logger.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::userdata {
class GlobalRecords;
}  // namespace tobrins::userdata

namespace tobrins::state {

// Fills the progress history from the game: a first completion of each main-game level and every
// change of the mystery pages. ChangeStream tells the profile upload that there is something new.
// A service of the game scene, made anew with every scene.
class ProgressHistoryService final : public common::IInitializable<> {
public:
    // levelCompletionStream: the level manager's LevelCompletionStream (the index of the level left).
    ProgressHistoryService(userdata::GlobalRecords& globalUserData,
                           platform::reactive::Observable<std::int32_t> levelCompletionStream);
    ~ProgressHistoryService() override;
    ProgressHistoryService(const ProgressHistoryService&) = delete;
    ProgressHistoryService& operator=(const ProgressHistoryService&) = delete;

    void Initialize() override;
    void Dispose();

    platform::reactive::Observable<platform::reactive::Unit> ChangeStream() const { return changed_; }

    // Notes the mystery pages held now under the current time. An amount beyond 64 bits is noted as
    // the nearest 64-bit value.
    void MysteryPagesHistoryRecord();
    // Notes the first completion of a main-game level; later completions of it change nothing. In a
    // live event nothing is noted, yet ChangeStream fires.
    void MainLevelHistoryRecord(std::int32_t levelIndex);

private:
    static std::int64_t NowMilliseconds();

    userdata::GlobalRecords& globalUserData_;
    platform::reactive::Observable<std::int32_t> levelCompletionStream_;
    platform::reactive::Subject<platform::reactive::Unit> changed_;
    platform::reactive::CompositeDisposable disposables_;
    platform::log::FeatureLog log_{"PRUVO2-4339"};
};

}  // namespace tobrins::state
