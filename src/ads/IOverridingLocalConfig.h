#pragma once

#include "config/IOverridingLocalConfig.h"

namespace tobrins::ads {

using config::IOverridingLocalConfig;

}  // namespace tobrins::ads
