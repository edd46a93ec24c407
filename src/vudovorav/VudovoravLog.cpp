/*
 * Hands out one shared log, built on the first call.
 */
#include "vudovorav/VudovoravLog.h"

namespace tobrins::vudovorav {

const platform::log::FeatureLog& VudovoravLog() {
    static const platform::log::FeatureLog log("Vudovorav");
    return log;
}

}  // namespace tobrins::vudovorav
