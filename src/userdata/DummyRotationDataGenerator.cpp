/*
 * Builds fresh in-memory records and overwrites the issued rotation of each event type already
 * listed; no entries are added, so an empty map stays empty.
 */
#include "userdata/DummyRotationDataGenerator.h"

namespace tobrins::userdata {

std::shared_ptr<DetachedGlobalRecords> DummyRotationDataGenerator::Generate(
    const std::string& rotation) const {
    auto records = std::make_shared<DetachedGlobalRecords>();
    for (auto& [eventType, issued] : records->RotationData().ReadWrite().LastIssuedVariants) {
        issued = rotation;
    }
    return records;
}

}  // namespace tobrins::userdata
