/*
 * Gives finder records a shared base: the common node fields plus one port.
 */
#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/SerializableGuid.h"
#include "tutorial/graph/TutorialObjectData.h"

namespace tobrins::tutorial {

// The base of every finder record.
struct TutorialFinderData : TutorialObjectData {
    // Not read.
    SerializableGuid Output;

    // As a template, this is instantiated only in code that uses it, not in every file that
    // includes the header.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<TutorialFinderData>& type) {
        type.Name("TutorialFinderData")
            .Base<TutorialObjectData>()
            .Field("Output", &TutorialFinderData::Output);
    }
};

}  // namespace tobrins::tutorial
