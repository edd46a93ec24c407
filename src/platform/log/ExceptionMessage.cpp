/*
 * Rethrows the stored exception to sort it by type, since an exception_ptr gives no direct access
 * to its object.
 */
#include "platform/log/ExceptionMessage.h"

namespace tobrins::platform::log {

std::string ExceptionMessage(const std::exception_ptr& failure) {
    if (!failure) {
        return {};
    }
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace tobrins::platform::log
