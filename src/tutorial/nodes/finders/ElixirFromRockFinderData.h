#pragma once

#include "platform/reflect/TypeBuilder.h"
#include "tutorial/graph/TutorialFinderData.h"

namespace tobrins::tutorial {

// Names the elixir that came out of a mined elixir rock.
struct ElixirFromRockFinderData : TutorialFinderData {
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ElixirFromRockFinderData>& type) {
        type.Name("ElixirFromRockFinderData").Base<TutorialFinderData>();
    }
};

}  // namespace tobrins::tutorial
