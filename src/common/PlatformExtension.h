#pragma once

#include <exception>
#include <string_view>

namespace tobrins::common {

struct PlatformExtension {
    // Asks the engine to end the application; the main loop stops after the current frame.
    static void QuitGame();

    // Logs "AuthorizationDiagnosticError> <message>" as an error.
    static void AuthorizationDiagnosticLogError(std::string_view message);

    // Raises the exception half a second of real time later from the main loop, outside the
    // caller's flow, where it is logged like any other unhandled failure. A null exception raises
    // nothing. Nothing is kept for the caller to cancel.
    static void ThrowException(std::exception_ptr exception);
};

}  // namespace tobrins::common
