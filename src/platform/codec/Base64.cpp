/*
 * Converts bytes to padded Base64 text and back, passing three bytes or four characters at a time
 * through a 24-bit block. Both directions draw on one alphabet, and Decode is TryDecode with the
 * empty result turned into an exception.
 */
#include "platform/codec/Base64.h"

#include <array>
#include <cstdint>

#include "platform/codec/CodecError.h"

namespace tobrins::platform::codec {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kInvalid = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    // Zero is the value of 'A', so unused entries need a marker of their own.
    table.fill(kInvalid);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        // A plain char may be signed; without the cast a byte above 127 would become a wrong
        // index.
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 4D 61 6E in hex, and its four groups of six bits give "TWFu".
        const std::uint32_t block = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1]))
                                        << 8 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
        text += kAlphabet[(block >> 18) & 0x3F];
        text += kAlphabet[(block >> 12) & 0x3F];
        text += kAlphabet[(block >> 6) & 0x3F];
        text += kAlphabet[block & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left over gives two characters and "==", two give three and "=": "M" becomes "TQ=="
    // and "Ma" becomes "TWE=".
    if (rest > 0) {
        std::uint32_t block = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) {
            block |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        text += kAlphabet[(block >> 18) & 0x3F];
        text += kAlphabet[(block >> 12) & 0x3F];
        text += rest == 2 ? kAlphabet[(block >> 6) & 0x3F] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> Base64::TryDecode(std::string_view text) {
    // Empty text passes and decodes to no bytes.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded, so "=" anywhere else is looked up and rejected;
        // "====" fails at its first character.
        const std::size_t significant = last ? 4 - padding : 4;
        std::uint32_t block = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            std::int8_t value = 0;
            if (j < significant) {
                value = kDecodeTable[static_cast<unsigned char>(text[i + j])];
                if (value == kInvalid) {
                    return std::nullopt;  // includes a stray "=" before the end
                }
            }
            // Padding shifts in zeros, so the block is 24 bits wide in every case and the shifts
            // below stay the same.
            block = block << 6 | static_cast<std::uint32_t>(value);
        }
        bytes += static_cast<char>((block >> 16) & 0xFF);
        // Two significant characters yield one byte, three yield two and four yield three.
        if (significant > 2) {
            bytes += static_cast<char>((block >> 8) & 0xFF);
        }
        if (significant > 3) {
            bytes += static_cast<char>(block & 0xFF);
        }
    }
    return bytes;
}

std::string Base64::Decode(std::string_view text) {
    auto bytes = TryDecode(text);
    if (!bytes) {
        throw CodecError("Base64: not a valid padded Base64 text (length " + std::to_string(text.size()) +
                         ")");
    }
    return std::move(*bytes);
}

}  // namespace tobrins::platform::codec
