/*
 * Turns an address sent by a page into a path and a map of arguments. Parse checks the scheme,
 * splits at the separators and only then decodes each piece, so an escaped "%26" in a value can't
 * be taken for a separator.
 */
#include "platform/sdk/IWebView.h"

#include <cctype>
#include <string>

namespace tobrins::platform::sdk {

namespace {

// Percent escapes and plus signs of a query part.
std::string WebViewMessageDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Both hex digits are checked first, so stoi can't throw; an incomplete or malformed
        // escape such as "%4" stays as written.
        if (c == '%' && i + 2 < text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) != 0 &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) != 0) {
            decoded.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else if (c == '+') {
            decoded.push_back(' ');
        } else {
            decoded.push_back(c);
        }
    }
    return decoded;
}

}  // namespace

std::optional<WebViewMessage> WebViewMessage::Parse(std::string_view scheme, std::string_view url) {
    if (url.size() <= scheme.size() + 3 || url.substr(0, scheme.size()) != scheme ||
        url.substr(scheme.size(), 3) != "://") {
        return std::nullopt;
    }
    std::string_view rest = url.substr(scheme.size() + 3);
    const std::size_t query = rest.find('?');
    WebViewMessage message;
    message.Path = WebViewMessageDecode(rest.substr(0, query));
    if (query == std::string_view::npos) {
        return message;
    }
    std::string_view args = rest.substr(query + 1);
    while (!args.empty()) {
        const std::size_t amp = args.find('&');
        const std::string_view pair = args.substr(0, amp);
        const std::size_t eq = pair.find('=');
        if (!pair.empty()) {
            // A repeated key keeps its last value, and a key without "=" gets an empty one:
            // "a=1&a=2&b" gives a="2", b="".
            message.Args.insert_or_assign(
                WebViewMessageDecode(pair.substr(0, eq)),
                eq == std::string_view::npos ? std::string() : WebViewMessageDecode(pair.substr(eq + 1)));
        }
        if (amp == std::string_view::npos) {
            break;
        }
        args = args.substr(amp + 1);
    }
    return message;
}

}  // namespace tobrins::platform::sdk
