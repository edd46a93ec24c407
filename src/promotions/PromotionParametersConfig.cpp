/*
 * Derives a promotion's answers from its raw parameters: whether its trigger is an automatic one,
 * the ranges its texts describe, and the moment it ends. The range getters share one helper that
 * parses a text on demand and stores the result beside it in the config's mutable cache. The end
 * time and the registration range are worked out afresh on each call. ReadType and WriteType
 * convert the promotion kind to and from JSON for the reflected Type field.
 */
#include "promotions/PromotionParametersConfig.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>

#include "common/Constants.h"
#include "common/ServerTime.h"
#include "config/EnumName.h"
#include "platform/json/Json.h"
#include "platform/reflect/InstantiateType.h"
#include "platform/time/TimeZone.h"

namespace tobrins::promotions {

namespace {

// The text doubles as the cache key, so editing the field makes the next call parse again. That
// call replaces the stored range, so a reference obtained earlier must not be kept across a change
// of the text.
template <typename T, typename Parse>
const T& CachedRangeOf(std::optional<std::pair<std::string, T>>& cache, const std::string& text,
                       Parse parse) {
    if (!cache || cache->first != text) {
        cache.emplace(text, parse(text));
    }
    return cache->second;
}

// The size test must come first, because std::equal reads as many characters of vip as text has.
bool IsVipKind(const std::string& text) {
    constexpr std::string_view vip = "vip";
    return text.size() == vip.size() && std::equal(text.begin(), text.end(), vip.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

bool PromotionParametersConfig::IsAutoPromo() const {
    const auto& triggers = common::Constants::PromoTriggers::AutoPromotionTriggers;
    return std::find(triggers.begin(), triggers.end(), Trigger) != triggers.end();
}

const config::Range& PromotionParametersConfig::LevelRange() const {
    return CachedRangeOf(levelRange_.value, LevelRangeString,
                         [](const std::string& text) { return config::Range(text); });
}

const PromotionRange& PromotionParametersConfig::RequiredCardCountRange() const {
    return CachedRangeOf(cardCountRange_.value, CardCountRangeString, &PromotionRange::CreateRange);
}

const PromotionRange& PromotionParametersConfig::RequireMagicDustRange() const {
    return CachedRangeOf(magicDustRange_.value, MagicDustCountRangeString, &PromotionRange::CreateRange);
}

const PromotionRange& PromotionParametersConfig::RequiredLevelsRange() const {
    return CachedRangeOf(requiredLevelsRange_.value, RequiredLevelsRangeString, &PromotionRange::CreateRange);
}

config::Range PromotionParametersConfig::TimeSinceRegistrationRange(std::int64_t registrationDate) const {
    return config::Range(TimeSinceRegistration, static_cast<double>(registrationDate));
}

// A timer outranks the day count, which outranks the fixed end. The first two count from the
// current server time, so a caller must store the result when the promotion starts.
std::int64_t PromotionParametersConfig::EndPromotionTimestamp() const {
    if (TimerDuration > 0) {
        return common::ServerTime::CurrentUtc() + TimerDuration;
    }
    if (EndInDayN > 0) {
        const platform::time::TimeZone& zone = platform::time::TimeZone::Current();
        const auto now =
            std::chrono::system_clock::time_point(std::chrono::seconds(common::ServerTime::CurrentUtc()));
        // Days are added on the local calendar before the conversion to UTC, so a clock change in
        // between still ends at local midnight. With EndInDayN = 1 that is the start of tomorrow.
        const std::chrono::local_days end = zone.LocalMidnight(now) + std::chrono::days(EndInDayN);
        const auto instant = zone.ToUtc(platform::time::TimeZone::LocalTime(end.time_since_epoch()));
        return std::chrono::duration_cast<std::chrono::seconds>(instant.time_since_epoch()).count();
    }
    return std::max<std::int64_t>(EndTimestamp, 0);
}

void PromotionParametersConfig::ReadType(const platform::json::Value& json, PromotionType& type) {
    if (json.IsString() && IsVipKind(json.AsString())) {
        type = PromotionType::Subscription;
        return;
    }
    platform::json::PopulateObject(json, type);
}

// A kind read as "vip" is written back under its enum name.
platform::json::Value PromotionParametersConfig::WriteType(PromotionType type) {
    return platform::json::Value(config::EnumName::Of(type));
}

}  // namespace tobrins::promotions

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::PromotionParametersConfig)
