#pragma once

#include <string>

#include "userdata/ProfileCreateMode.h"

namespace tobrins::userdata {

struct ProfileCreateModeExtension {
    // "Full", "Main", "Event" or "Global"; the empty text for any other value.
    static std::string GetKey(ProfileCreateMode mode) {
        switch (mode) {
            case ProfileCreateMode::All:
                return "Full";
            case ProfileCreateMode::OnlyMain:
                return "Main";
            case ProfileCreateMode::OnlyEventIfPossible:
                return "Event";
            case ProfileCreateMode::OnlyGlobal:
                return "Global";
        }
        return {};
    }
};

}  // namespace tobrins::userdata
