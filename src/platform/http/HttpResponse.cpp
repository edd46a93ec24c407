/*
 * Reduces a content type to its bare media type, so callers can compare it with a plain lower-case
 * string.
 */
#include "platform/http/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace tobrins::platform::http {

std::string HttpResponse::MediaType() const {
    if (!ContentType) {
        return {};
    }
    // Without a ';' find returns npos and substr takes the whole value.
    std::string type = ContentType->substr(0, ContentType->find(';'));
    std::erase_if(type, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    std::ranges::transform(type, type.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return type;
}

}  // namespace tobrins::platform::http
