#pragma once

#include <string_view>

#include "tutorial/TutorialService.h"
#include "tutorial/runtime/TutorialSequence.h"

namespace tobrins::startup::test_support {

// The service's sequence of that name; nullptr when it runs none of that name.
inline const tutorial::TutorialSequence* SequenceNamed(const tutorial::TutorialService& service,
                                                       std::string_view name) {
    for (const auto& sequence : service.Sequences()) {
        if (sequence->Name() == name) {
            return sequence.get();
        }
    }
    return nullptr;
}

}  // namespace tobrins::startup::test_support
