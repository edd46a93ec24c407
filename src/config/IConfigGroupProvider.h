#pragma once

#include <string_view>

#include "config/AbTestGroup.h"

namespace tobrins::config {

// The player's AB-test group for a config, by the config's AB name: what a config container needs
// to choose a config's variant, without the records and app configs that answer it.
class IConfigGroupProvider {
public:
    virtual ~IConfigGroupProvider() = default;

    virtual AbTestGroup GetAbTestGroupForConfig(std::string_view configName) const = 0;
};

}  // namespace tobrins::config
