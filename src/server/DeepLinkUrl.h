#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tobrins::server {

// A link the game was opened with, taken apart: its host (lower case) and its query parameters
// in order, names and values percent-decoded.
struct DeepLinkUrl {
    std::string Host;
    std::vector<std::pair<std::string, std::string>> Query;

    // Nothing when the text is no absolute link ("scheme://host...").
    static std::optional<DeepLinkUrl> Parse(std::string_view url);

    // The first non-empty value of the parameter; empty when it has none.
    std::string FirstValue(std::string_view name) const;
    // Whether the host is the domain itself or one of its subdomains (any letter case); a host
    // that merely contains the text, such as "domain.evil.test", is neither. An empty domain
    // matches nothing.
    bool IsOnDomain(std::string_view domain) const;
};

}  // namespace tobrins::server
