#pragma once

#include "common/ErrorData.h"

namespace tobrins::common {

// Where ExceptionExtensions hands its error reports: the analytics hub installs itself here once
// it exists. Until then (and in tests that install nothing) reports are only logged.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;

    // May fill error.CommonFields.
    virtual void ReportError(ErrorData& error) = 0;

    // nullptr while no reporter is installed.
    static ErrorReporter* Current();
    // nullptr uninstalls; the caller keeps the reporter alive while it is installed.
    static void SetCurrent(ErrorReporter* reporter);
};

}  // namespace tobrins::common
