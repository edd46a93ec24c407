/*
 * Fits amounts into 32 bits for the wire and remembers which ones did not fit. The call operators
 * note the name and full value of an amount out of range, then return what Clamp gives. The list
 * grows over the object's life, so Log belongs after the last amount.
 */
#include "server/Int32Saturation.h"

#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/log/Logger.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::server {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

}  // namespace

std::int32_t Int32Saturation::Clamp(const platform::numeric::BigInteger& value) noexcept {
    if (value.FitsInt32()) {
        return value.ToInt32();
    }
    // A value that does not fit is never zero, so the sign alone picks the end: 3000000000 gives
    // 2147483647.
    return value.Sign() > 0 ? kMax : kMin;
}

std::int32_t Int32Saturation::Clamp(std::int64_t value) noexcept {
    if (value > kMax) {
        return kMax;
    }
    if (value < kMin) {
        return kMin;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t Int32Saturation::operator()(const platform::numeric::BigInteger& value, std::string_view name) {
    // The original amount is noted here because the clamped result no longer tells it.
    if (!value.FitsInt32()) {
        saturated_.emplace_back(fmt::format("{} {}", name, value.ToString()));
    }
    return Clamp(value);
}

std::int32_t Int32Saturation::operator()(std::int64_t value, std::string_view name) {
    if (value > kMax || value < kMin) {
        saturated_.emplace_back(fmt::format("{} {}", name, value));
    }
    return Clamp(value);
}

void Int32Saturation::Log(const platform::log::FeatureLog& log, std::string_view what) const {
    if (saturated_.empty()) {
        return;
    }
    log.Warning("{}: {} sent held at the 32-bit range", what, fmt::join(saturated_, ", "));
}

}  // namespace tobrins::server
