#include "adventure/AdventureRecords.h"

// The proxy of the record is compiled with the record.
extern template class tobrins::userdata::UserDataProxy<tobrins::adventure::AdventureProgressData>;

namespace tobrins::adventure {

AdventureRecords::AdventureRecords(userdata::UserDataContainerBase& container)
    : RecordPart(container), adventure_(Register<AdventureProgressData>()) {}

}  // namespace tobrins::adventure
