/*
 * Computes message digests through OpenSSL's one-shot EVP call; the public digests share one
 * helper that turns a failure into a CodecError naming the algorithm.
 */
#include "platform/codec/Digest.h"

#include <openssl/evp.h>

#include "platform/codec/CodecError.h"

namespace tobrins::platform::codec {
namespace {

std::string Compute(const EVP_MD* algorithm, std::string_view bytes, const char* name) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (algorithm == nullptr ||
        EVP_Digest(bytes.data(), bytes.size(), digest, &length, algorithm, nullptr) != 1) {
        throw CodecError(std::string{name} + ": digest computation failed");
    }
    // Built with an explicit length because raw digest bytes may include zeros, which would end a
    // C string early.
    return std::string(reinterpret_cast<const char*>(digest), length);
}

}  // namespace

std::string Digest::Md5(std::string_view bytes) {
    return Compute(EVP_md5(), bytes, "MD5");
}

std::string Digest::Md5Hex(std::string_view bytes) {
    return ToHex(Md5(bytes));
}

std::string Digest::Sha256(std::string_view bytes) {
    return Compute(EVP_sha256(), bytes, "SHA-256");
}

std::string Digest::ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // Without the unsigned cast a byte such as 0xAF could be negative and index outside
        // kDigits; here it gives 10 and 15, "af".
        const auto byte = static_cast<unsigned char>(c);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace tobrins::platform::codec
