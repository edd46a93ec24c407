#include "field/FilledEntity.h"

#include "field/EntityClasses.h"

#include "platform/reflect/InstantiateType.h"

namespace tobrins::field {

void FilledEntity::Describe(platform::reflect::TypeBuilder<FilledEntity>& type) {
    type.Name("FilledEntity")
        .Base<LevelEntity>()
        .Field("FillRatio", &FilledEntity::fillRatio_)
        .Field("WorkStartTimestamp", &FilledEntity::workStartTimestamp_)
        .Field("WorkingSeconds", &FilledEntity::workingSeconds_)
        .Field("IsCountingEnded", &FilledEntity::isCountingEnded_);
}

}  // namespace tobrins::field

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::field::FilledEntity)
