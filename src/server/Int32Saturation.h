#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tobrins::platform::log {
class FeatureLog;
}
namespace tobrins::platform::numeric {
class BigInteger;
}

namespace tobrins::server {

// Amounts are unbounded in the player's data, but several wire members hold 32 bits. An amount
// beyond them is sent held at the nearer end of the range rather than failing the request, which
// would fail again on every save or sign-in; the amounts held so are named in one log line.
class Int32Saturation {
public:
    std::int32_t operator()(const platform::numeric::BigInteger& value, std::string_view name);
    std::int32_t operator()(std::int64_t value, std::string_view name);

    bool Any() const { return !saturated_.empty(); }
    const std::vector<std::string>& Saturated() const { return saturated_; }
    // One warning naming every amount held so far, if any: "<what>: ... held at the 32-bit range".
    void Log(const platform::log::FeatureLog& log, std::string_view what) const;

    static std::int32_t Clamp(const platform::numeric::BigInteger& value) noexcept;
    static std::int32_t Clamp(std::int64_t value) noexcept;

private:
    std::vector<std::string> saturated_;
};

}  // namespace tobrins::server
