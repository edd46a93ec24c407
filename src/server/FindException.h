#pragma once

#include <exception>

#include "common/ExceptionData.h"

namespace tobrins::server {

// The failure as an E, looking through the wrapper that attaching diagnostic data puts around an
// exception of a type without data of its own; nullptr when it is none. The object lives as long
// as the exception_ptr does.
template <typename E>
const E* FindException(const std::exception_ptr& failure) {
    if (!failure) {
        return nullptr;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const E& found) {
        return &found;
    } catch (const common::ExceptionWithData& wrapper) {
        return FindException<E>(wrapper.Inner());
    } catch (...) {
        return nullptr;
    }
}

}  // namespace tobrins::server
