#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::tutorial {

// Which end of a drag a drag checker waits for. Sequence assets write it as its number.
enum class TutorialDragType : std::int32_t {
    Begin = 0,
    End = 1,
};

inline void Describe(platform::reflect::EnumBuilder<TutorialDragType>& type) {
    type.Name("TutorialDragType").Value("Begin", TutorialDragType::Begin).Value("End", TutorialDragType::End);
}

}  // namespace tobrins::tutorial
