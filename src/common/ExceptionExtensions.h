#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tobrins::common {

// How every feature reports an unexpected exception: as an analytics error record handed to the
// installed ErrorReporter (logged through Logger::Exception while there is none). Call it with
// std::current_exception() inside a catch block. Never throws, so it is safe inside failure
// handlers; it keeps no state of its own.
struct ExceptionExtensions {
    // The group is the exception's type name, ": " and its message.
    static void LogTobrinsException(std::exception_ptr exception);
    // A null exception only logs the error "Log exception error. Null exception provided".
    static void LogTobrinsException(std::exception_ptr exception, std::string_view group);

    // Stores "ExceptionType" and "ExceptionMessage" among the exception's data (see ExceptionData;
    // they stay there when the exception carries data) and returns all of its data as indented
    // JSON. Never throws: a failure gives "[Getting exception info failed: <why>]".
    static std::string GetExceptionInfo(std::exception_ptr exception);

    // Attaches an entry to the exception's data and returns the exception to report or rethrow:
    // the same one when it carries data, else an ExceptionWithData wrapping it. A null exception
    // stays null.
    static std::exception_ptr AddData(std::exception_ptr exception, std::string key, std::string value);

    // The exception's type, readable ("std::out_of_range"); a wrapper of AddData answers for the
    // exception it wraps.
    static std::string TypeName(std::exception_ptr exception);
};

}  // namespace tobrins::common
