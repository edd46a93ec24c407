/*
 * Decides from the text of an address alone, without resolving names, whether it may be used.
 * Check takes the host from Host, then weighs scheme, host and build kind in that order. Host
 * returns a view into the caller's text, so the result is valid only while that text is.
 */
#include "server/GameServerAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tobrins::server {
namespace {

constexpr std::string_view kPlain = "http://";
constexpr std::string_view kEncrypted = "https://";

// The size test comes first because std::equal would otherwise read past the end of a shorter
// text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char can hold, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// 127.0.0.0/8 written as four decimal parts.
bool IsLoopbackIpv4(std::string_view host) {
    int parts = 0;
    std::size_t start = 0;
    // With <=, a trailing dot gives one more, empty part: "127.0.0.1." is rejected, not read as
    // four parts.
    while (start <= host.size()) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, end - start);
        // Length and digits are tested before std::stoi, which therefore gets one to three digits
        // and cannot throw.
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoi(std::string(part)) > 255 || (parts == 0 && part != "127")) {
            return false;
        }
        ++parts;
        start = end + 1;
    }
    return parts == 4;
}

}  // namespace

std::string_view GameServerAddress::Host(std::string_view uri) {
    std::string_view rest;
    if (StartsWithIgnoringCase(uri, kPlain)) {
        rest = uri.substr(kPlain.size());
    } else if (StartsWithIgnoringCase(uri, kEncrypted)) {
        rest = uri.substr(kEncrypted.size());
    } else {
        return {};
    }
    rest = rest.substr(0, std::min({rest.find('/'), rest.find('?'), rest.find('#'), rest.size()}));
    if (const std::size_t user = rest.rfind('@'); user != std::string_view::npos) {
        rest = rest.substr(user + 1);
    }
    // Brackets are handled before the port because an IPv6 host contains colons: "[::1]:8080"
    // gives ::1.
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        return close == std::string_view::npos ? std::string_view() : rest.substr(1, close - 1);
    }
    return rest.substr(0, std::min(rest.find(':'), rest.size()));
}

bool GameServerAddress::IsLoopbackHost(std::string_view host) {
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "localhost" || lower == "::1" || IsLoopbackIpv4(lower);
}

GameServerAddress::Verdict GameServerAddress::Check(std::string_view uri, bool developmentBuild) {
    const std::string_view host = Host(uri);
    if (host.empty()) {
        return Verdict::Refused;
    }
    if (StartsWithIgnoringCase(uri, kEncrypted)) {
        return Verdict::Encrypted;
    }
    if (IsLoopbackHost(host)) {
        return Verdict::PlainOnThisMachine;
    }
    return developmentBuild ? Verdict::PlainForDevelopment : Verdict::Refused;
}

}  // namespace tobrins::server
