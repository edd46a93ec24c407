/*
 * Runs the address check on a table of URIs, once with its second argument false (release column)
 * and once with it true (development column). Encrypted and loopback addresses get the same
 * verdict in both runs, a plain address of another host differs between them, and text that is no
 * address of either scheme is refused in both.
 */
#include "server/GameServerAddress.h"

#include <gtest/gtest.h>

namespace tobrins::server {
namespace {

using Verdict = GameServerAddress::Verdict;

TEST(GameServerAddressTest, APlainAddressIsTakenOnlyForThisMachineOrADevelopmentBuild) {
    struct Case {
        const char* uri;
        Verdict release;
        Verdict development;
    };
    const Case cases[] = {
        {"https://game.example/api/", Verdict::Encrypted, Verdict::Encrypted},
        {"HTTPS://game.example:8443/api/", Verdict::Encrypted, Verdict::Encrypted},
        {"http://game.example/api/", Verdict::Refused, Verdict::PlainForDevelopment},
        {"http://127.0.0.1:40123/api/", Verdict::PlainOnThisMachine, Verdict::PlainOnThisMachine},
        {"http://127.8.9.10/api/", Verdict::PlainOnThisMachine, Verdict::PlainOnThisMachine},
        {"http://LocalHost:80/", Verdict::PlainOnThisMachine, Verdict::PlainOnThisMachine},
        {"http://[::1]:9000/api/", Verdict::PlainOnThisMachine, Verdict::PlainOnThisMachine},
        // Names that only look like this machine.
        {"http://127.0.0.1.evil.test/api/", Verdict::Refused, Verdict::PlainForDevelopment},
        {"http://localhost.evil.test/", Verdict::Refused, Verdict::PlainForDevelopment},
        {"http://127.0.0.1@evil.test/", Verdict::Refused, Verdict::PlainForDevelopment},
        {"http://128.0.0.1/", Verdict::Refused, Verdict::PlainForDevelopment},
        {"http://127.0.0.256/", Verdict::Refused, Verdict::PlainForDevelopment},
        // No address of either scheme.
        {"ftp://game.example/", Verdict::Refused, Verdict::Refused},
        {"game.example/api/", Verdict::Refused, Verdict::Refused},
        {"http:///api/", Verdict::Refused, Verdict::Refused},
    };
    for (const Case& c : cases) {
        // Names the URI in the output when either check below fails.
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(GameServerAddress::Check(c.uri, false), c.release);
        EXPECT_EQ(GameServerAddress::Check(c.uri, true), c.development);
    }
}

}  // namespace
}  // namespace tobrins::server
