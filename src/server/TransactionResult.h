#pragma once

#include <exception>
#include <optional>

namespace tobrins::server {

// The outcome of one transaction: a response on success, else the failure that ended it.
template <typename TResponse>
struct TransactionResult {
    bool Success = false;
    std::optional<TResponse> Response;
    std::exception_ptr Exception;
};

}  // namespace tobrins::server
