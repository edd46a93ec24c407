#pragma once

#include <map>
#include <string>

namespace tobrins::config {

// One cones reward line of the cones config, as far as the saved records need it.
struct ConesLineConfig {
    std::string Id;
};

// The cones reward lines, by line id.
struct ConesConfig {
    std::map<std::string, ConesLineConfig> Lines;
};

}  // namespace tobrins::config
