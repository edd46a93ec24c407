/*
 * Converts stored events to and from a compact byte stream in which records follow each other
 * without separators. Encoding appends time, length and message; decoding walks the same layout
 * and relies on each length to find the next record. Damage to the framing therefore ends
 * decoding, while a bad message costs only itself. Records read before the damage are still
 * returned.
 */
#include "analytics/StorageRecord.h"

#include <cstdint>
#include <exception>

#include "platform/json/Json.h"

namespace tobrins::analytics {
namespace {

constexpr std::size_t TimeBytes = 8;
// Five groups of 7 bits hold 35 bits, enough for the 32-bit length that the encoder writes.
constexpr int MaxLengthBytes = 5;

bool IsJsonObject(std::string_view message) {
    try {
        return platform::json::Parse(message).IsObject();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void StorageRecord::AppendEncoded(const StorageRecord& record, std::string& bytes) {
    // Unsigned, so the shifts below work on the plain bit pattern; a time before 1970 survives
    // because Decode casts it back to signed.
    const auto seconds = static_cast<std::uint64_t>(platform::time::WallClock::ToUnixSeconds(record.UtcTime));
    for (std::size_t i = 0; i < TimeBytes; ++i) {
        bytes.push_back(static_cast<char>((seconds >> (8 * i)) & 0xFFU));
    }
    auto length = static_cast<std::uint32_t>(record.Message.size());
    // The high bit of a byte says that another group follows. A length of 300 gives 0xAC (low bits
    // 0x2C plus the flag), then 0x02. The loop tests at its end so that an empty message still
    // writes one zero byte.
    do {
        auto group = static_cast<std::uint8_t>(length & 0x7FU);
        length >>= 7U;
        if (length != 0) {
            group |= 0x80U;
        }
        bytes.push_back(static_cast<char>(group));
    } while (length != 0);
    bytes += record.Message;
}

std::string StorageRecord::Encode(const std::vector<StorageRecord>& records) {
    std::string bytes;
    for (const StorageRecord& record : records) {
        AppendEncoded(record, bytes);
    }
    return bytes;
}

StorageRecord::Decoded StorageRecord::Decode(std::string_view bytes) {
    Decoded decoded;
    std::size_t position = 0;
    while (position < bytes.size()) {
        if (bytes.size() - position < TimeBytes) {
            decoded.TailError = "a record's time is cut short";
            break;
        }
        std::uint64_t seconds = 0;
        for (std::size_t i = 0; i < TimeBytes; ++i) {
            seconds |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[position + i])) << (8 * i);
        }
        position += TimeBytes;
        std::uint64_t length = 0;
        bool lengthComplete = false;
        // Ends without completing the length if the bytes run out or the fifth byte still has its
        // high bit set.
        for (int group = 0; group < MaxLengthBytes && position < bytes.size(); ++group) {
            const auto byte = static_cast<std::uint8_t>(bytes[position++]);
            length |= static_cast<std::uint64_t>(byte & 0x7FU) << (7 * group);
            if ((byte & 0x80U) == 0) {
                lengthComplete = true;
                break;
            }
        }
        if (!lengthComplete) {
            decoded.TailError = "a record's length is cut short or malformed";
            break;
        }
        // Compared with the bytes left, which cannot wrap because position never passes the size.
        if (length > bytes.size() - position) {
            decoded.TailError = "a record's length runs past the end";
            break;
        }
        std::string_view message = bytes.substr(position, length);
        // Moved on before the JSON check, so that skipping a bad message continues at the next
        // record.
        position += length;
        // The framing still holds after a message that is no JSON: only that record is lost.
        if (!IsJsonObject(message)) {
            ++decoded.Damaged;
            continue;
        }
        decoded.Records.push_back(
            StorageRecord{platform::time::WallClock::FromUnixSeconds(static_cast<std::int64_t>(seconds)),
                          std::string(message)});
    }
    if (!decoded.TailError.empty()) {
        ++decoded.Damaged;
    }
    return decoded;
}

}  // namespace tobrins::analytics
