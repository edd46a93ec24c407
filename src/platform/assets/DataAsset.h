#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::platform::assets {

// Base of the authored documents the game loads as objects (packs, providers, bundles). The
// loader names each after its file, so messages can say which document they are about.
class DataAsset {
public:
    virtual ~DataAsset() = default;

    // The file name of the document without its extension; empty for an object made in code.
    std::string Name;

    // The name is the file's, never a member of the document.
    template <int = 0>
    static void Describe(reflect::TypeBuilder<DataAsset>& type) {
        type.Name("DataAsset");
    }

protected:
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;
};

}  // namespace tobrins::platform::assets

TOBRINS_REFLECT_EXTERN(tobrins::platform::assets::DataAsset)
