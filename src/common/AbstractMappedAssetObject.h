#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::common {

// An index asset whose lookup map is built in code from its authored fields. The loader calls
// OnAssetLoaded once the document is read, so the map is complete before anyone reads it; an index
// made in code calls PopulateMap itself.
//
// Its maps point into the object's own fields, so an index is never copied.
class AbstractMappedAssetObject : public platform::assets::DataAsset {
public:
    AbstractMappedAssetObject(const AbstractMappedAssetObject&) = delete;
    AbstractMappedAssetObject& operator=(const AbstractMappedAssetObject&) = delete;

    virtual void PopulateMap() = 0;
    void OnAssetLoaded() { PopulateMap(); }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AbstractMappedAssetObject>& type) {
        type.Name("AbstractMappedAssetObject").Base<platform::assets::DataAsset>();
    }

protected:
    AbstractMappedAssetObject() = default;
};

}  // namespace tobrins::common

TOBRINS_REFLECT_EXTERN(tobrins::common::AbstractMappedAssetObject)
