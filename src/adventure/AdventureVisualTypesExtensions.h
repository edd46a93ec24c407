#pragma once

#include <string>

#include "common/AdventureVisualTypes.h"

namespace tobrins::adventure {

class AdventureVisualTypesExtensions {
public:
    // The sprite name of a theme's icon; an unknown value is logged and gives the empty name.
    static std::string GetIconName(common::AdventureVisualTypes visualType);
    // The theme's name ("Maya"); the number for a value without one.
    static std::string ToName(common::AdventureVisualTypes visualType);
};

}  // namespace tobrins::adventure
