/*
 * Holds the single setting of an entity finder, the kind to look for, and registers it for
 * reflection under the base finder data.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"
#include "tutorial/nodes/finders/EntityFinderType.h"

namespace tobrins::tutorial {

// Names the field entity of a kind.
struct EntityFinderData : TutorialFinderData {
    // The default has no search behind it: a finder left with it throws when asked.
    EntityFinderType Type = EntityFinderType::Undefined;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityFinderData>& type) {
        type.Name("EntityFinderData").Base<TutorialFinderData>().Field("Type", &EntityFinderData::Type);
    }
};

}  // namespace tobrins::tutorial
