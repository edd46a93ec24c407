#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "common/ExceptionData.h"
#include "server/Error.h"

namespace tobrins::server {

// The game server refused the request (status 400) and said why in its error record.
class InternalServerErrorException : public std::runtime_error, public common::ExceptionData {
public:
    enum class ErrorType {
        Undefined = 0,
        TokenExpired = 1,
        TheSameScoreException = 2,
        MultiSessionException = 3,
        GDPRException = 4,
        ValidatorException = 5,
    };

    // Chosen by the error's own text.
    enum class ErrorSpecifiedType {
        Undefined = 0,
        GDPRExceptionRemoveNotRequested = 1,
        GDPRExceptionRemoveAlreadyRequested = 2,
    };

    // The error texts that select a specified type.
    static constexpr const char* RemoveNotRequestedText = "User not asked for remove!";
    static constexpr const char* RemoveAlreadyRequestedText = "User already asked for remove!";

    // Without a record (a body that was not JSON, or JSON without "error") the message is "() ".
    explicit InternalServerErrorException(std::optional<server::Error> error);

    const std::optional<server::Error>& Error() const noexcept { return error_; }
    ErrorType Type() const noexcept { return type_; }
    ErrorSpecifiedType SpecifiedType() const noexcept { return specifiedType_; }

    // The last non-empty part of the exception name split at "/", the whole name without one.
    static std::string TypeName(const std::string& exception);

private:
    std::optional<server::Error> error_;
    ErrorType type_ = ErrorType::Undefined;
    ErrorSpecifiedType specifiedType_ = ErrorSpecifiedType::Undefined;
};

}  // namespace tobrins::server
