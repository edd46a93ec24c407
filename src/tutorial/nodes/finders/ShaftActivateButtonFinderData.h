#pragma once

#include "common/ShaftType.h"
#include "common/ShaftTypeReflection.h"
#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the activate button of the first shaft of a type.
struct ShaftActivateButtonFinderData : TutorialFinderData {
    common::ShaftType ShaftType = common::ShaftType::First;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftActivateButtonFinderData>& type) {
        type.Name("ShaftActivateButtonFinderData")
            .Base<TutorialFinderData>()
            .Field("ShaftType", &ShaftActivateButtonFinderData::ShaftType);
    }
};

}  // namespace tobrins::tutorial
