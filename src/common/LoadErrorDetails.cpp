/*
 * Turns a caught error into one line of log text by rethrowing it, since an exception_ptr cannot
 * be inspected directly. The innermost error of the nesting chain is found first, then a second
 * rethrow reads its runtime type and message.
 */
#include "common/LoadErrorDetails.h"

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include <cxxabi.h>

#include <fmt/format.h>

namespace tobrins::common {
namespace {

// The error that a chain of nested errors ends in.
std::exception_ptr Innermost(std::exception_ptr exception) {
    for (;;) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::nested_exception& nested) {
            // A nested_exception created outside a handler holds null, and rethrowing null is
            // undefined, so the chain ends here.
            if (nested.nested_ptr() == nullptr) {
                return exception;
            }
            exception = nested.nested_ptr();
        } catch (...) {
            return exception;
        }
    }
}

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangled name is allocated with malloc and must be freed here; the mangled name stands
    // in when demangling fails.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

std::string LoadErrorDetails::GetDetailedMessage(std::exception_ptr exception) {
    if (exception == nullptr) {
        return "No exception provided.";
    }
    std::string type = "Unknown exception type";
    std::string message = "No message provided";
    try {
        std::rethrow_exception(Innermost(exception));
    } catch (const std::exception& error) {
        type = TypeNameOf(typeid(error));
        // An empty message keeps the default text; a thrown value not derived from std::exception,
        // such as an int, keeps both defaults.
        if (error.what() != nullptr && *error.what() != '\0') {
            message = error.what();
        }
    } catch (...) {
    }
    // C++ errors carry no stack trace.
    return fmt::format(
        "Exception Type: {}. Exception Message: {}. Exception StackTrace: No stack trace available", type,
        message);
}

}  // namespace tobrins::common
