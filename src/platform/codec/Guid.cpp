/*
 * Creates, parses and prints 128-bit identifiers held as 16 bytes in text order. Both text forms
 * go through Format, and TryParse reverses either of them, choosing the form by length alone.
 * Parsing takes any 128 bits and does not check the version or variant.
 */
#include "platform/codec/Guid.h"
#include "platform/codec/Hex.h"

#include <algorithm>

#include <openssl/rand.h>

#include "platform/codec/CodecError.h"

namespace tobrins::platform::codec {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

bool IsHyphenPosition(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

std::string Format(const Guid::Bytes& bytes, bool hyphens) {
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // These are byte indexes, while IsHyphenPosition takes text indexes: byte 6 follows 12
        // digits and one hyphen, so its hyphen stands at 13.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            text += '-';
        }
        text += kHexDigits[bytes[i] >> 4];
        text += kHexDigits[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace

Guid Guid::NewV4() {
    Bytes bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw CodecError("GUID: the random source failed");
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits, so 0xFF becomes 0xBF. With the version bits, 6 of the 128 bits are
    // fixed and 122 stay random.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid{bytes};
}

std::string Guid::NewV4Text() {
    return NewV4().ToString();
}

std::string Guid::NewV4TextN() {
    return NewV4().ToStringN();
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    const bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) {
        return std::nullopt;
    }
    Bytes bytes{};
    std::size_t digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (hyphens && IsHyphenPosition(i)) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            continue;
        }
        const int value = HexValue(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        // Two digits fill one byte, high half first: "3f" stores 0x30, then ORs in 15 for 0x3F.
        // Both accepted lengths leave 32 digits, so the index ends at 15.
        auto& byte = bytes[digit / 2];
        byte = static_cast<std::uint8_t>(digit % 2 == 0 ? value << 4 : byte | value);
        ++digit;
    }
    return Guid{bytes};
}

std::string Guid::ToString() const {
    return Format(bytes_, true);
}

std::string Guid::ToStringN() const {
    return Format(bytes_, false);
}

bool Guid::IsEmpty() const {
    return std::all_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace tobrins::platform::codec
