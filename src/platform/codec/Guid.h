#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tobrins::platform::codec {

// A 128-bit identifier. Text forms are lower-case hexadecimal of the bytes in order:
// ToString() "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (36 characters) and ToStringN() without
// hyphens (32 characters). The default value is all zeros.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    Guid() = default;
    explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    // A random version-4 identifier (RFC 4122 variant) from the operating system's
    // cryptographic source; throws CodecError if that source fails.
    static Guid NewV4();
    // Shorthands for NewV4().ToString() and NewV4().ToStringN().
    static std::string NewV4Text();
    static std::string NewV4TextN();

    // Accepts the 36-character and the 32-character forms, in either letter case.
    static std::optional<Guid> TryParse(std::string_view text);

    std::string ToString() const;
    std::string ToStringN() const;
    const Bytes& GetBytes() const { return bytes_; }
    bool IsEmpty() const;

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    Bytes bytes_{};
};

}  // namespace tobrins::platform::codec
