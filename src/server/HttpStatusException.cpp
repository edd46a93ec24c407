/*
 * Turns an unexpected http status into an exception whose text carries both the number and a
 * readable name. The constructor builds the message through StatusName, a lookup in a fixed table
 * that falls back to the number.
 */
#include "server/HttpStatusException.h"

#include <array>
#include <utility>

#include <fmt/format.h>

namespace tobrins::server {

// The base class is initialised before status_, so the message is built from the parameter and not
// from the member.
HttpStatusException::HttpStatusException(int status)
    : std::runtime_error(fmt::format("Unexpected http status {} {} received", status, StatusName(status))),
      status_(status) {}

// Codes that are not in the table, 306 for instance, come back as digits, which makes the message
// "Unexpected http status 306 306 received".
std::string HttpStatusException::StatusName(int status) {
    // The size must equal the number of rows: a spare row would be {0, ""} and give status 0 an
    // empty name.
    static constexpr std::array<std::pair<int, std::string_view>, 46> names{{
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {422, "UnprocessableEntity"},
        {426, "UpgradeRequired"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
        {507, "InsufficientStorage"},
        {511, "NetworkAuthenticationRequired"},
    }};
    // No code repeats, so the order of the rows does not affect the result.
    for (const auto& [code, name] : names) {
        if (code == status) {
            return std::string(name);
        }
    }
    return std::to_string(status);
}

}  // namespace tobrins::server
