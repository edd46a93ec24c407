/*
 * Builds requests and looks up their headers. The builders take their strings by value and move
 * them in, so a caller can hand over a large body without a copy, and each POST builder adds the
 * Content-Type that matches how it filled the body.
 */
#include "platform/http/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/codec/UriEscape.h"

namespace tobrins::platform::http {
namespace {

// Each char passes through unsigned char because std::tolower is undefined for negative values
// other than EOF.
bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

HttpRequest HttpRequest::Get(std::string uri) {
    HttpRequest request;
    request.Method = HttpMethod::Get;
    request.Uri = std::move(uri);
    return request;
}

HttpRequest HttpRequest::PostJson(std::string uri, std::string json) {
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Uri = std::move(uri);
    request.Body = std::move(json);
    request.AddHeader("Content-Type", "application/json");
    return request;
}

HttpRequest HttpRequest::PostForm(std::string uri, const std::vector<Header>& fields) {
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Uri = std::move(uri);
    for (const auto& [name, value] : fields) {
        // After one field the body holds at least its '=', so every later field gets a separator:
        // (a, 1), (b, 2) gives a=1&b=2.
        if (!request.Body.empty()) {
            request.Body += '&';
        }
        request.Body += codec::UriEscape::Escape(name) + '=' + codec::UriEscape::Escape(value);
    }
    request.AddHeader("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

std::string HttpRequest::HeaderValue(std::string_view name) const {
    const auto found = std::ranges::find_if(
        Headers, [name](const Header& header) { return EqualsIgnoreCase(header.first, name); });
    // A header present with an empty value gives the same result as no header at all.
    return found == Headers.end() ? std::string() : found->second;
}

}  // namespace tobrins::platform::http
