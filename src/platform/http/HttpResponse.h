#pragma once

#include <optional>
#include <string>

namespace tobrins::platform::http {

// An answer as it came: any status, the content type header when there was one, the whole body.
struct HttpResponse {
    int StatusCode = 0;
    std::optional<std::string> ContentType;
    std::string Body;

    bool IsSuccessStatus() const { return StatusCode >= 200 && StatusCode <= 299; }
    // The content type without its parameters and blanks, in lower case ("application/json" for
    // "Application/JSON; charset=utf-8"); empty without a content type.
    std::string MediaType() const;
};

}  // namespace tobrins::platform::http
