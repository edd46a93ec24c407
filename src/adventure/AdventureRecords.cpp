/*
 * Registers the progress record with the container and keeps the returned reference.
 */
#include "adventure/AdventureRecords.h"

namespace tobrins::adventure {

AdventureRecords::AdventureRecords(userdata::UserDataContainerBase& container)
    : RecordPart(container), adventure_(Register<AdventureProgressData>()) {}

}  // namespace tobrins::adventure
