#pragma once

#include "config/ConesConfig.h"
#include "config/ItemsAndMagicConfig.h"

namespace tobrins::config {

// The configs shared by every mode.
struct GlobalConfigContainer {
    config::ConesConfig ConesConfig;
    config::ItemsAndMagicConfig ItemsAndMagicConfig;
};

}  // namespace tobrins::config
