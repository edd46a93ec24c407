#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tobrins::platform::codec {

// gzip streams (RFC 1952) of byte strings; a std::string here is a sequence of bytes.
class Gzip {
public:
    // One gzip member at zlib's default level. Throws CodecError only if zlib itself fails
    // (or the input is 4 GiB or larger).
    static std::string Compress(std::string_view bytes);

    // A stream may inflate a thousandfold: more than this is refused unless the caller allows it.
    static constexpr std::size_t DefaultMaxOutputBytes = 64U * 1024 * 1024;

    // The bytes of every member of the stream, concatenated as `gzip -d` does. Empty input
    // gives empty output. Anything else that is not a whole, intact gzip stream (wrong
    // header, a zlib or raw deflate stream, truncation, a checksum mismatch, bytes after the
    // last member), and a stream that inflates to more than maxOutputBytes (checked as it
    // inflates, so such a stream never takes more memory than that), throws CodecError;
    // TryDecompress gives nullopt instead.
    static std::string Decompress(std::string_view gzip, std::size_t maxOutputBytes = DefaultMaxOutputBytes);
    static std::optional<std::string> TryDecompress(std::string_view gzip,
                                                    std::size_t maxOutputBytes = DefaultMaxOutputBytes);
};

}  // namespace tobrins::platform::codec
