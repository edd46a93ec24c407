#pragma once

#include <string>
#include <string_view>

namespace tobrins::platform::codec {

// Message digests of byte strings (pass UTF-8 text as its bytes). Throw CodecError only if
// the crypto library fails.
class Digest {
public:
    // MD5 (RFC 1321) as 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::string_view bytes);
    // The 16 raw digest bytes.
    static std::string Md5(std::string_view bytes);
    // SHA-256 as its 32 raw bytes (wrap in Base64 or ToHex for text).
    static std::string Sha256(std::string_view bytes);
    // Lower-case hexadecimal text of any bytes.
    static std::string ToHex(std::string_view bytes);
};

}  // namespace tobrins::platform::codec
