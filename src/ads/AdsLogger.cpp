/*
 * Passes the message as a format argument, so braces in it stay plain text.
 */
#include "ads/AdsLogger.h"

#include "platform/log/Logger.h"

namespace tobrins::ads {

void AdsLogger::Log(std::string_view message) const {
    platform::log::Logger::Log("{}{}", Prefix, message);
}

}  // namespace tobrins::ads
