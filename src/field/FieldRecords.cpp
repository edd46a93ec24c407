/*
 * Registers LevelData through the RecordPart base, which is constructed before level_.
 */
#include "field/FieldRecords.h"

namespace tobrins::field {

FieldRecords::FieldRecords(userdata::UserDataContainerBase& container)
    : RecordPart(container), level_(Register<field::LevelData>()) {}

}  // namespace tobrins::field
