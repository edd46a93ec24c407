#pragma once

#include <string>

namespace tobrins::config {

// One card of a mode's cards config, as far as the saved records need it.
struct CardConfig {
    std::string Id;
};

}  // namespace tobrins::config
