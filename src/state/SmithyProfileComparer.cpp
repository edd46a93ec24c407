/*
 * Compares the current and the remote profile by the level of their smithy shaft.
 */
#include "state/SmithyProfileComparer.h"

#include <memory>

#include "common/ShaftType.h"
#include "field/Shaft.h"
#include "state/ProfileCompareSign.h"

namespace tobrins::state {
namespace {

std::int32_t SmithyProfileComparerLevel(const field::LevelData& level) {
    // List order decides, not the highest level: smithies at 3 and then 7 give 3. Null entries are
    // skipped.
    for (const std::shared_ptr<field::Shaft>& shaft : level.Shafts) {
        if (shaft != nullptr && shaft->Type() == common::ShaftType::Smithy) {
            return shaft->Level();
        }
    }
    return 0;
}

}  // namespace

int SmithyProfileComparer::Compare_InternalLogic(server::ProfileCompareData<std::int32_t>& compared) {
    // Filled in before the comparison, so the caller also receives both levels.
    compared = {SmithyProfileComparerLevel(*CurrentData), SmithyProfileComparerLevel(*RemoteData)};
    return ProfileCompareSign(compared.Current, compared.Remote);
}

}  // namespace tobrins::state
