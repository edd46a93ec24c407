#pragma once

#include <string_view>

namespace tobrins::server {

// Whether the game server's address may be given the access token: every request carries it, so a
// plain "http://" address sends it in clear to whoever is on the way. Such an address is taken
// for a host of this machine (nothing is on the way) and in a development build (a tester's
// server), and refused otherwise.
class GameServerAddress {
public:
    enum class Verdict {
        // "https://": the token is encrypted on its way.
        Encrypted,
        // Plain, to a loopback host ("localhost", 127.x.x.x, ::1).
        PlainOnThisMachine,
        // Plain, to another host, in a development build: taken with a warning.
        PlainForDevelopment,
        // Plain to another host in a release build, or no address of either scheme.
        Refused,
    };

    static Verdict Check(std::string_view uri, bool developmentBuild);
    // The host of an "http://" or "https://" address (without user, port and brackets); empty
    // when the address has none.
    static std::string_view Host(std::string_view uri);
    static bool IsLoopbackHost(std::string_view host);
};

}  // namespace tobrins::server
