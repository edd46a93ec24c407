/*
 * Checks two pieces of text handling that need no server: cutting a Content-Type down to its media
 * type, and building the body and header of a form request.
 */
#include "platform/http/HttpResponse.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/http/HttpRequest.h"

namespace tobrins::platform::http {
namespace {

TEST(HttpResponseTest, TheMediaTypeIsTheContentTypeWithoutParametersInLowerCase) {
    struct Case {
        std::optional<std::string> contentType;
        const char* mediaType;
    };
    // No header gives an empty string, not a failure. In the fourth case the blanks before the
    // type and ahead of the semicolon both have to go.
    const std::vector<Case> cases{
        {std::nullopt, ""},
        {"application/json", "application/json"},
        {"Application/JSON; charset=utf-8", "application/json"},
        {" text/json ;charset=UTF-8", "text/json"},
        {"text/plain", "text/plain"},
    };
    for (const Case& c : cases) {
        HttpResponse response;
        response.ContentType = c.contentType;
        EXPECT_EQ(response.MediaType(), c.mediaType) << c.contentType.value_or("(none)");
    }
}

TEST(HttpResponseTest, AFormBodyEscapesEveryFieldAndKeepsTheirOrder) {
    const HttpRequest request =
        HttpRequest::PostForm("http://host/form", {{"json", "[{\"a\": 1}]"}, {"b", "x y&z"}});
    EXPECT_EQ(request.Method, HttpMethod::Post);
    // A space becomes %20, not +, and the & inside "x y&z" becomes %26, since a bare one would
    // start another field.
    EXPECT_EQ(request.Body, "json=%5B%7B%22a%22%3A%201%7D%5D&b=x%20y%26z");
    EXPECT_EQ(request.HeaderValue("content-type"), "application/x-www-form-urlencoded");
}

}  // namespace
}  // namespace tobrins::platform::http
