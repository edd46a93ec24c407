#pragma once

#include "common/ErrorData.h"

namespace tobrins::analytics {

// A back end that takes error reports.
class IErrorAnalytics {
public:
    virtual ~IErrorAnalytics() = default;
    virtual void ReportError(common::ErrorData& errorData) = 0;
};

}  // namespace tobrins::analytics
