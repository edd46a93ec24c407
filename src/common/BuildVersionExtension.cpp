/*
 * Answers the version code query by throwing on each call, so no value is returned.
 */
#include "common/BuildVersionExtension.h"

#include <stdexcept>

namespace tobrins::common {

std::int32_t BuildVersionExtension::GetBundleVersionCode() {
    throw std::runtime_error("BuildVersion> No Android package: the version code is only known on Android");
}

}  // namespace tobrins::common
