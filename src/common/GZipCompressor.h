#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tobrins::common {

// gzip (RFC 1952) of bytes, and of UTF-8 texts carried as standard Base64; the server-config
// cache and the uploaded player profile are stored and sent this way. A std::string holds bytes.
struct GZipCompressor {
    static std::string Compress(std::string_view bytes);
    // Throws platform::codec::CodecError when the bytes are not an intact gzip stream.
    static std::string Decompress(std::string_view bytes);

    static std::string CompressToBase64(std::string_view data);
    // Throws platform::codec::CodecError when the text is not Base64 or its bytes not gzip.
    static std::string DecompressFromBase64(std::string_view data);

    // A byte count for people: "0Byte", "1000Byte", "1.5KB", "1MB", "-2KB". The count divided by
    // the largest power of 1024 it reaches, rounded to one decimal (a half to the even neighbour),
    // without trailing zeros, followed by the unit: Byte, KB, MB, GB, TB, PB, EB.
    static std::string GetSize(std::int64_t byteCount);
    // GetSize of the text's length in UTF-8 bytes.
    static std::string GetSize(std::string_view text);
};

}  // namespace tobrins::common
