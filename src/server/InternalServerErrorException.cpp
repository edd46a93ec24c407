/*
 * Turns the server's error record into an exception that callers can sort by type. The constructor
 * builds the message, then takes the type from the last part of the exception name and the
 * specified type from the error text, each independently of the other. Without a record both stay
 * Undefined.
 */
#include "server/InternalServerErrorException.h"

#include <array>
#include <string_view>
#include <utility>

#include "server/ServerLogRedaction.h"

namespace tobrins::server {
namespace {

using ErrorType = InternalServerErrorException::ErrorType;
using ErrorSpecifiedType = InternalServerErrorException::ErrorSpecifiedType;

// An exception named "a/GDPRException" gives "(GDPRException) " followed by the bounded text.
std::string MessageOf(const std::optional<Error>& error) {
    if (!error) {
        return "() ";
    }
    // The message goes to the log: a server's text of any length may not flood it.
    return "(" + InternalServerErrorException::TypeName(error->Exception) + ") " +
           ServerLogRedaction::Bounded(error->Text);
}

// Names must match exactly, case included; one that is not listed becomes Undefined rather than a
// failure.
ErrorType TypeOf(const std::string& typeName) {
    static constexpr std::array<std::pair<std::string_view, ErrorType>, 5> types{{
        {"TokenExpiredException", ErrorType::TokenExpired},
        {"TheSameScoreException", ErrorType::TheSameScoreException},
        {"MultiSessionException", ErrorType::MultiSessionException},
        {"GDPRException", ErrorType::GDPRException},
        {"ValidatorException", ErrorType::ValidatorException},
    }};
    for (const auto& [name, type] : types) {
        if (typeName == name) {
            return type;
        }
    }
    return ErrorType::Undefined;
}

// The whole text is compared, so a different wording on the server yields Undefined.
ErrorSpecifiedType SpecifiedTypeOf(const std::string& text) {
    if (text == InternalServerErrorException::RemoveNotRequestedText) {
        return ErrorSpecifiedType::GDPRExceptionRemoveNotRequested;
    }
    if (text == InternalServerErrorException::RemoveAlreadyRequestedText) {
        return ErrorSpecifiedType::GDPRExceptionRemoveAlreadyRequested;
    }
    return ErrorSpecifiedType::Undefined;
}

}  // namespace

// The message is made first, from the still intact parameter; only then is the record moved into
// error_. The body therefore has to read error_ and not error.
InternalServerErrorException::InternalServerErrorException(std::optional<server::Error> error)
    : std::runtime_error(MessageOf(error)), error_(std::move(error)) {
    if (error_) {
        type_ = TypeOf(TypeName(error_->Exception));
        specifiedType_ = SpecifiedTypeOf(error_->Text);
    }
}

// For "a/b/" the loop keeps "a", then "b", and ends on the empty rest with "b". For "//" no part
// is kept, so the whole string comes back.
std::string InternalServerErrorException::TypeName(const std::string& exception) {
    std::string_view rest = exception;
    std::string_view last;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (!part.empty()) {
            last = part;
        }
        if (slash == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    return std::string(last.empty() ? std::string_view(exception) : last);
}

}  // namespace tobrins::server
