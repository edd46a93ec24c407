/*
 * Joins the gzip and Base64 codecs for byte strings and texts, and turns byte counts into short
 * size labels. The label code works on an unsigned magnitude in tenths of a unit and adds the sign
 * last.
 */
#include "common/GZipCompressor.h"

#include <array>

#include <fmt/format.h>

#include "platform/codec/Base64.h"
#include "platform/codec/Gzip.h"

namespace tobrins::common {

using platform::codec::Base64;
using platform::codec::Gzip;

std::string GZipCompressor::Compress(std::string_view bytes) {
    return Gzip::Compress(bytes);
}

std::string GZipCompressor::Decompress(std::string_view bytes) {
    return Gzip::Decompress(bytes);
}

std::string GZipCompressor::CompressToBase64(std::string_view data) {
    return Base64::Encode(Gzip::Compress(data));
}

std::string GZipCompressor::DecompressFromBase64(std::string_view data) {
    // Reverses CompressToBase64 step by step, so Base64 has to come off before the gzip stream can
    // be read.
    return Gzip::Decompress(Base64::Decode(data));
}

std::string GZipCompressor::GetSize(std::int64_t byteCount) {
    static constexpr std::array<std::string_view, 7> kUnits = {"Byte", "KB", "MB", "GB", "TB", "PB", "EB"};
    if (byteCount == 0) {
        return "0Byte";
    }
    // Unsigned, so the most negative count has a magnitude too; whole-number arithmetic, so an
    // exact power of 1024 never lands one unit short.
    const std::uint64_t magnitude =
        byteCount < 0 ? ~static_cast<std::uint64_t>(byteCount) + 1 : static_cast<std::uint64_t>(byteCount);
    std::size_t unit = 0;
    std::uint64_t divisor = 1;
    // Stops at the last unit even if the quotient were larger. For 1536 it leaves unit at KB and
    // divisor at 1024.
    while (unit + 1 < kUnits.size() && magnitude / divisor >= 1024) {
        divisor *= 1024;
        ++unit;
    }
    const std::uint64_t whole = magnitude / divisor;
    const std::uint64_t remainder = magnitude % divisor;
    // remainder < divisor <= 2^60, so ten times it still fits.
    std::uint64_t tenths = whole * 10 + remainder * 10 / divisor;
    const std::uint64_t rest = remainder * 10 % divisor;
    // Ties go to even tenths: 1280 bytes stays at 12 tenths, "1.2KB", while 1792 goes from 17 to
    // 18, "1.8KB".
    if (rest * 2 > divisor || (rest * 2 == divisor && tenths % 2 == 1)) {
        ++tenths;
    }
    const std::string_view sign = byteCount < 0 ? "-" : "";
    // Rounding does not move to the next unit: 1048575 bytes reaches 10240 tenths and reads
    // "1024KB".
    if (tenths % 10 == 0) {
        return fmt::format("{}{}{}", sign, tenths / 10, kUnits[unit]);
    }
    return fmt::format("{}{}.{}{}", sign, tenths / 10, tenths % 10, kUnits[unit]);
}

std::string GZipCompressor::GetSize(std::string_view text) {
    return GetSize(static_cast<std::int64_t>(text.size()));
}

}  // namespace tobrins::common
