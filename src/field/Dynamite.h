#pragma once

#include "platform/reflect/ExternType.h"

#include "field/IDraggableEntity.h"
#include "field/IMergeableEntity.h"
#include "field/LevelEntity.h"

namespace tobrins::field {

// Dropped on rock to fill it at once by a share; two of one level merge into the next.
class Dynamite : public LevelEntity, public IDraggableEntity, public IMergeableEntity {
public:
    common::EntityType EntityType() const override { return common::EntityType::Dynamite; }

    bool IsDeletedAfterMerge() const override { return isDeletedAfterMerge_; }
    void SetIsDeletedAfterMerge(bool isDeletedAfterMerge) override {
        isDeletedAfterMerge_ = isDeletedAfterMerge;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Dynamite>& type) {
        type.Name("Dynamite")
            .Tag("Runtime.Entities.Dynamite, Runtime")
            .Base<LevelEntity>()
            .Field("IsDeletedAfterMerge", &Dynamite::isDeletedAfterMerge_);
    }

private:
    bool isDeletedAfterMerge_ = false;
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Dynamite)
