#pragma once

#include "platform/reflect/ExternType.h"

#include "common/ChestVisualType.h"
#include "field/FilledEntity.h"

namespace tobrins::field {

// Rock that hides a chest; the kind of chest decides its look.
class ChestInRock : public FilledEntity {
public:
    virtual common::ChestVisualType VisualType() const = 0;

    // Defined with the list of entity classes (field/EntityClasses.h).
    static inline void Describe(platform::reflect::TypeBuilder<ChestInRock>& type);

protected:
    ChestInRock() = default;
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::ChestInRock)
