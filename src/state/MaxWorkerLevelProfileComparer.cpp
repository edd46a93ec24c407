/*
 * Reduces each profile's level data to its highest worker level, then compares the two numbers.
 */
#include "state/MaxWorkerLevelProfileComparer.h"

#include <algorithm>
#include <memory>

#include "field/Worker.h"
#include "state/ProfileCompareSign.h"

namespace tobrins::state {
namespace {

std::int32_t MaxWorkerLevelProfileComparerLevel(const field::LevelData& level) {
    std::int32_t highest = 0;
    for (const std::shared_ptr<field::Worker>& worker : level.Workers) {
        // Null entries are skipped: levels 3, null and 5 give 5, and a list of nulls alone gives
        // 0.
        if (worker != nullptr) {
            highest = std::max(highest, worker->Level());
        }
    }
    return highest;
}

}  // namespace

int MaxWorkerLevelProfileComparer::Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) {
    compared = {MaxWorkerLevelProfileComparerLevel(*CurrentData),
                MaxWorkerLevelProfileComparerLevel(*RemoteData)};
    return ProfileCompareSign(compared.Current, compared.Remote);
}

}  // namespace tobrins::state
