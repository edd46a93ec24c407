/*
 * Cuts a link into a host and decoded query pairs, and tests the host against a domain. Parse
 * works from left to right: it checks the scheme, reduces the authority to the host, drops the
 * fragment and splits the query; scheme and path are not kept. IsOnDomain lowers only its
 * argument, so it relies on Host being lower case already, as Parse leaves it.
 */
#include "server/DeepLinkUrl.h"

#include <algorithm>
#include <cctype>

#include "platform/codec/UriEscape.h"

namespace tobrins::server {
namespace {

std::string DeepLinkUrlLower(std::string_view text) {
    std::string lower(text);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string DeepLinkUrlDecode(std::string_view text) {
    std::string spaced(text);
    // Plus signs are replaced before unescaping, so an escaped plus survives: "a+b%2Bc" becomes "a
    // b+c".
    std::replace(spaced.begin(), spaced.end(), '+', ' ');
    return platform::codec::UriEscape::Unescape(spaced);
}

}  // namespace

std::optional<DeepLinkUrl> DeepLinkUrl::Parse(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos || scheme == 0) {
        return std::nullopt;
    }
    for (char c : url.substr(0, scheme)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return std::nullopt;
        }
    }
    std::string_view rest = url.substr(scheme + 3);
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    // User information ends at the last '@' and the port starts at the last colon: "u@Shop:80"
    // becomes "Shop", then "shop".
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);
    }
    // An authority with a ']' is left whole, since colons are part of a bracketed IPv6 host.
    if (const std::size_t colon = authority.rfind(':');
        colon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
        authority = authority.substr(0, colon);
    }
    DeepLinkUrl parsed;
    parsed.Host = DeepLinkUrlLower(authority);
    if (authorityEnd == std::string_view::npos) {
        return parsed;
    }
    rest = rest.substr(authorityEnd);
    // The fragment goes first, so a '?' or '&' inside it is not taken for the query.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        rest = rest.substr(0, hash);
    }
    const std::size_t question = rest.find('?');
    if (question == std::string_view::npos) {
        return parsed;
    }
    std::string_view query = rest.substr(question + 1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        if (!pair.empty()) {
            // Split at the first '=' and decoded only afterwards, so "a=b=c" gives "a" and "b=c",
            // and an escaped '&' stays inside its value. A pair without '=' gets an empty value.
            const std::size_t equals = pair.find('=');
            parsed.Query.emplace_back(DeepLinkUrlDecode(pair.substr(0, equals)),
                                      equals == std::string_view::npos
                                          ? std::string()
                                          : DeepLinkUrlDecode(pair.substr(equals + 1)));
        }
        if (amp == std::string_view::npos) {
            break;
        }
        query = query.substr(amp + 1);
    }
    return parsed;
}

std::string DeepLinkUrl::FirstValue(std::string_view name) const {
    for (const auto& [key, value] : Query) {
        if (key == name && !value.empty()) {
            return value;
        }
    }
    return {};
}

bool DeepLinkUrl::IsOnDomain(std::string_view domain) const {
    const std::string wanted = DeepLinkUrlLower(domain);
    if (wanted.empty() || Host.size() < wanted.size() || !Host.ends_with(wanted)) {
        return false;
    }
    // A longer host needs a dot before the domain: for "game", "shop.game" has one at index 9 - 4
    // - 1 = 4, while "mygame" has 'y' at index 1 and fails. Equal sizes are tested first, which
    // keeps the index from underflowing.
    return Host.size() == wanted.size() || Host[Host.size() - wanted.size() - 1] == '.';
}

}  // namespace tobrins::server
