/*
 * Formats a record as one line, describing the exception only where one is set; doubled braces
 * print as single ones.
 */
#include "common/EndLoadRecord.h"

#include <fmt/format.h>

#include "platform/log/Logger.h"

namespace tobrins::common {

std::string EndLoadRecord::ToString() const {
    return fmt::format("EndLoadRecord {{ Reason = {}, Exception = {} }}", Reason,
                       Exception == nullptr ? std::string() : platform::log::DescribeException(Exception));
}

}  // namespace tobrins::common
