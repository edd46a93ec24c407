#pragma once

#include "platform/log/Logger.h"

namespace tobrins::vudovorav {

// Every line of the drive carries the prefix "Vudovorav> ".
const platform::log::FeatureLog& VudovoravLog();

}  // namespace tobrins::vudovorav
