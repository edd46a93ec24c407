#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"
#include "userdata/ISavable.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

// A resource that is a saved record of its own (gems, keys, crowns, compasses, hammers, cones). It
// keeps its own dirty mark, which is never written.
class SavedResource : public ResourceBase, public ISavable {
public:
    SavedResource(SavedResource&&) = default;

    bool IsDirty() const override { return isDirty_; }
    void SetIsDirty(bool value) override { isDirty_ = value; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<SavedResource>& type) {
        type.Name("SavedResource").Base<ResourceBase>();
    }

protected:
    SavedResource() = default;

private:
    bool isDirty_ = false;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::SavedResource)
