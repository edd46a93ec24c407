#pragma once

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

    // The bytes of every member of the stream, concatenated as `gzip -d` does. Empty input
    // gives empty output. Anything else that is not a whole, intact gzip stream (wrong
    // header, a zlib or raw deflate stream, truncation, a checksum mismatch, bytes after the
    // last member) throws CodecError; TryDecompress gives nullopt instead.
    static std::string Decompress(std::string_view gzip);
    static std::optional<std::string> TryDecompress(std::string_view gzip);
};

}  // namespace tobrins::platform::codec
