#pragma once

#include <optional>

#include "startup/HistoricalProcessExitReasons.h"
#include "startup/ProcessExitReasonsData.h"

namespace tobrins::startup {

// Reads once per run why the previous runs ended, for the launch analytics event.
class HistoricalProcessExitReasonsService {
public:
    static constexpr int kHistoryLength = 5;

    HistoricalProcessExitReasonsService() = default;
    explicit HistoricalProcessExitReasonsService(HistoricalProcessExitReasons reader)
        : reader_(std::move(reader)) {}

    void Initialize() { data_ = reader_.Get(kHistoryLength); }

    // Nothing before Initialize.
    const std::optional<ProcessExitReasonsData>& Data() const { return data_; }

private:
    HistoricalProcessExitReasons reader_;
    std::optional<ProcessExitReasonsData> data_;
};

}  // namespace tobrins::startup
