#include "field/FieldRecords.h"

// The proxy of the record is compiled with the record.
extern template class tobrins::userdata::UserDataProxy<tobrins::field::LevelData>;

namespace tobrins::field {

FieldRecords::FieldRecords(userdata::UserDataContainerBase& container)
    : RecordPart(container), level_(Register<field::LevelData>()) {}

}  // namespace tobrins::field
