/*
 * Holds one shaft type as plain data and describes it, with the base record, to the reflection
 * builder.
 */
#pragma once

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names a fixed shaft type.
struct ShaftTypeBasicFinderData : TutorialFinderData {
    // First is the value a record keeps when nothing sets this field.
    common::ShaftType ShaftType = common::ShaftType::First;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftTypeBasicFinderData>& type) {
        type.Name("ShaftTypeBasicFinderData")
            .Base<TutorialFinderData>()
            .Field("ShaftType", &ShaftTypeBasicFinderData::ShaftType);
    }
};

}  // namespace tobrins::tutorial
