#pragma once

#include "platform/reflect/ExternType.h"

#include "field/FilledEntity.h"
#include "meta/chests/ChestVisualType.h"

namespace tobrins::field {

// Rock that hides a chest; the kind of chest decides its look.
class ChestInRock : public FilledEntity {
public:
    virtual meta::chests::ChestVisualType VisualType() const = 0;

    // Defined with the list of entity classes (field/EntityClasses.h).
    static inline void Describe(platform::reflect::TypeBuilder<ChestInRock>& type);

protected:
    ChestInRock() = default;
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::ChestInRock)
