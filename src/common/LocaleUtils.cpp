/*
 * Joins the device's language and region into one code; an unknown language gives the text "null",
 * not an empty string.
 */
#include "common/LocaleUtils.h"

#include "platform/device/DeviceInfo.h"

namespace tobrins::common {

std::string LocaleUtils::GetLocaleCode() {
    const platform::device::DeviceLanguage language = platform::device::DeviceInfo::Current().Language();
    if (!language.IsKnown()) {
        return "null";
    }
    return language.code + "_" + language.region;
}

}  // namespace tobrins::common
