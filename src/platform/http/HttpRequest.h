#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/http/HttpMethod.h"

namespace tobrins::platform::http {

// One request as it goes on the wire: the headers are sent in the order given, the body as is.
struct HttpRequest {
    using Header = std::pair<std::string, std::string>;

    HttpMethod Method = HttpMethod::Get;
    std::string Uri;
    std::vector<Header> Headers;
    std::string Body;
    // 0 takes the client's own time-out.
    std::int64_t TimeoutMilliseconds = 0;
    // An answer whose body grows past this many bytes is abandoned as it arrives and fails the
    // request; 0: the client's own limit. A request never takes more than the client's limit.
    std::uint64_t MaxResponseBytes = 0;

    static HttpRequest Get(std::string uri);
    // A POST of a JSON text, with "Content-Type" "application/json" first among the headers.
    static HttpRequest PostJson(std::string uri, std::string json);
    // A POST of URL-encoded form fields, in the order given.
    static HttpRequest PostForm(std::string uri, const std::vector<Header>& fields);

    HttpRequest& AddHeader(std::string name, std::string value) {
        Headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }

    // The value of the first header of that name (case-insensitive), empty when there is none.
    std::string HeaderValue(std::string_view name) const;
};

}  // namespace tobrins::platform::http
