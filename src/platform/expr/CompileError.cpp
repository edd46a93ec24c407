/*
 * Formats position and reason into what() before moving the reason into its field, as bases
 * initialise first.
 */
#include "platform/expr/CompileError.h"

#include <utility>

namespace tobrins::platform::expr {

CompileError::CompileError(std::size_t position, std::string reason)
    : std::runtime_error("at " + std::to_string(position) + ": " + reason),
      position_(position),
      reason_(std::move(reason)) {}

}  // namespace tobrins::platform::expr
