/*
 * Derives the device and system facts that analytics reports, such as model, type, system,
 * language and time zone, from one ClientInfoSource. Each getter computes its text on the first
 * call and keeps it in an optional member, so later changes of the source are not seen. The static
 * helpers hold the pure conversions and their tables; the getters choose between them and add
 * fallbacks such as "UNKNOWN". Current offers one instance for the whole process, filled from the
 * device.
 */
#include "analytics/ClientInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "platform/log/Logger.h"

namespace tobrins::analytics {
namespace {

// Built on first use, so it does not depend on the order in which static objects elsewhere are set
// up.
const platform::log::FeatureLog& ClientInfoLog() {
    static const platform::log::FeatureLog log("OstrelAnalytics");
    return log;
}

// RuntimePlatformIs accepts only names from this list, so a platform to be tested for must be
// added here too. The array's size is written out and must be raised with it.
constexpr std::array<std::string_view, 14> kPlatformNames = {
    "LinuxPlayer",     "WindowsPlayer", "OSXPlayer", "Android", "IPhonePlayer",       "tvOS",
    "SamsungTVPlayer", "PS4",           "PS5",       "XboxOne", "GameCoreXboxSeries", "Switch",
    "WebGLPlayer",     "LinuxEditor"};

struct ModelName {
    std::string_view model;
    std::string_view name;
};

// Matched on the exact model text. Several codes may share a name, but a code should stand here
// once, since the first match is returned. A model that is absent is reported by its raw text.
constexpr ModelName kModelNames[] = {
    {"iPhone1,1", "iPhone 1G"},
    {"iPhone1,2", "iPhone 3G"},
    {"iPhone2,1", "iPhone 3GS"},
    {"iPhone3,1", "iPhone 4"},
    {"iPhone3,2", "iPhone 4"},
    {"iPhone3,3", "iPhone 4"},
    {"iPhone4,1", "iPhone 4S"},
    {"iPhone5,1", "iPhone 5"},
    {"iPhone5,2", "iPhone 5"},
    {"iPhone5,3", "iPhone 5C"},
    {"iPhone5,4", "iPhone 5C"},
    {"iPhone6,1", "iPhone 5S"},
    {"iPhone6,2", "iPhone 5S"},
    {"iPhone7,1", "iPhone 6 Plus"},
    {"iPhone7,2", "iPhone 6"},
    {"iPhone8,1", "iPhone 6s"},
    {"iPhone8,2", "iPhone 6s Plus"},
    {"iPhone8,4", "iPhone SE"},
    {"iPhone9,1", "iPhone 7"},
    {"iPhone9,3", "iPhone 7"},
    {"iPhone9,2", "iPhone 7 Plus"},
    {"iPhone9,4", "iPhone 7 Plus"},
    {"iPhone10,1", "iPhone 8"},
    {"iPhone10,4", "iPhone 8"},
    {"iPhone10,2", "iPhone 8 Plus"},
    {"iPhone10,5", "iPhone 8 Plus"},
    {"iPhone10,3", "iPhone X"},
    {"iPhone10,6", "iPhone X"},
    {"iPhone11,2", "iPhone XS"},
    {"iPhone11,4", "iPhone XS Max"},
    {"iPhone11,6", "iPhone XS Max"},
    {"iPhone11,8", "iPhone XR"},
    {"iPad1,1", "iPad 1G"},
    {"iPad2,1", "iPad 2"},
    {"iPad2,2", "iPad 2"},
    {"iPad2,3", "iPad 2"},
    {"iPad2,4", "iPad 2"},
    {"iPad2,5", "iPad Mini 1G"},
    {"iPad2,6", "iPad Mini 1G"},
    {"iPad2,7", "iPad Mini 1G"},
    {"iPad3,1", "iPad 3G"},
    {"iPad3,2", "iPad 3G"},
    {"iPad3,3", "iPad 3G"},
    {"iPad3,4", "iPad 4G"},
    {"iPad3,5", "iPad 4G"},
    {"iPad3,6", "iPad 4G"},
    {"iPad4,1", "iPad Air"},
    {"iPad4,2", "iPad Air"},
    {"iPad4,3", "iPad Air"},
    {"iPad4,4", "iPad Mini 2G"},
    {"iPad4,5", "iPad Mini 2G"},
    {"iPad4,6", "iPad Mini 2G"},
    {"iPad4,7", "iPad Mini 3"},
    {"iPad4,8", "iPad Mini 3"},
    {"iPad4,9", "iPad Mini 3"},
    {"iPad5,1", "iPad Mini 4"},
    {"iPad5,2", "iPad Mini 4"},
    {"iPad5,3", "iPad Air 2"},
    {"iPad5,4", "iPad Air 2"},
    {"iPad6,3", "iPad Pro 9.7"},
    {"iPad6,4", "iPad Pro 9.7"},
    {"iPad6,7", "iPad Pro 12.9"},
    {"iPad6,8", "iPad Pro 12.9"},
    {"iPad6,11", "iPad 5G"},
    {"iPad6,12", "iPad 5G"},
    {"iPad7,1", "iPad Pro 12.9 2G"},
    {"iPad7,2", "iPad Pro 12.9 2G"},
    {"iPad7,3", "iPad Pro 10.5"},
    {"iPad7,4", "iPad Pro 10.5"},
    {"iPad7,5", "iPad 6G"},
    {"iPad7,6", "iPad 6G"},
    {"iPod1,1", "iPod Touch 1G"},
    {"iPod2,1", "iPod Touch 2G"},
    {"iPod3,1", "iPod Touch 3G"},
    {"iPod4,1", "iPod Touch 4G"},
    {"iPod5,1", "iPod Touch 5G"},
    {"iPod7,1", "iPod Touch 6G"},
    {"Amazon KFAPWA", "Kindle Fire HDX 8.9 (3rd Gen)"},
    {"Amazon KFAPWI", "Kindle Fire HDX 8.9 (3rd Gen)"},
    {"Amazon KFARWI", "Fire HD 6 (4th Gen)"},
    {"Amazon KFASWI", "Fire HD 7 (4th Gen)"},
    {"Amazon KFAUWI", "Fire 7 (2017)"},
    {"Amazon KFDOWI", "Fire HD 8 (2017)"},
    {"Amazon KFGIWI", "Fire HD 8 (2016)"},
    {"Amazon KFJWA", "Kindle Fire HD 8.9 (2nd Gen)"},
    {"Amazon KFJWI", "Kindle Fire HD 8.9 (2nd Gen)"},
    {"Amazon KFKAWI", "Fire HD 8 (2018)"},
    {"Amazon KFOT", "Kindle Fire (2nd Gen)"},
    {"Amazon KFSAWA", "Fire HDX 8.9 (4th Gen)"},
    {"Amazon KFSOWI", "Kindle Fire HD 7 (3rd Gen)"},
    {"Amazon KFSUWI", "Fire HD 10 (2017)"},
    {"Amazon KFTHWA", "Kindle Fire HDX 7 (3rd Gen)"},
    {"Amazon KFTHWI", "Kindle Fire HDX 7 (3rd Gen)"},
    {"Amazon KFTT", "Kindle Fire HD 7 (2nd Gen)"},
    {"Amazon Kindle Fire", "Kindle Fire (1st Gen)"},
};

// The languages the analytics service knows, by their ISO 639 codes.
constexpr std::array<std::string_view, 40> kAnalyticsLanguages = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "hu", "nl", "en", "et", "fo",
    "fi", "fr", "de", "el", "he", "pt", "is", "id", "it", "ja", "ko", "lv", "lt", "nn",
    "pl", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

// Codes a locale may carry for a language the service knows under another one: Norwegian (the
// service knows it as "nn" whichever written standard or macrolanguage code the system gives),
// Serbo-Croatian, and the withdrawn codes of Hebrew and Indonesian.
constexpr std::pair<std::string_view, std::string_view> kLanguageAliases[] = {
    {"nb", "nn"}, {"no", "nn"}, {"sh", "sr"}, {"iw", "he"}, {"in", "id"}};

// The cast to unsigned char keeps bytes outside ASCII from reaching toupper as negative values,
// which would be undefined behaviour.
std::string ClientInfoUpper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

bool ClientInfoStartsWith(std::string_view text, std::string_view prefix) {
    // substr lowers the count when the text is shorter than the prefix, so "iP" against "iPhone"
    // is simply unequal and does not throw.
    return text.substr(0, prefix.size()) == prefix;
}

// An unset optional means not yet computed, so an empty result is kept too and not computed again.
// If compute throws, the slot stays unset and the next call tries once more. The returned
// reference points into the ClientInfo and is valid only as long as that object lives.
template <typename Compute>
const std::string& ClientInfoCached(std::optional<std::string>& slot, Compute compute) {
    if (!slot) {
        slot = compute();
    }
    return *slot;
}

}  // namespace

// Counts bytes, not characters; a text at or under the length comes back whole.
std::string ClientInfo::Trim(std::string_view value, std::size_t length) {
    return std::string(value.substr(0, std::min(value.size(), length)));
}

// The returned view refers to a string literal of the table, so it stays valid for the life of the
// program.
std::optional<std::string_view> ClientInfo::KnownDeviceName(std::string_view model) {
    for (const ModelName& entry : kModelNames) {
        if (entry.model == model) {
            return entry.name;
        }
    }
    return std::nullopt;
}

std::string ClientInfo::AnalyticsLanguageCode(std::string_view isoCode) {
    // Aliases come first because their codes are absent from the list of known languages and would
    // otherwise end as "en": "iw" becomes "he".
    for (const auto& [alias, code] : kLanguageAliases) {
        if (alias == isoCode) {
            return std::string(code);
        }
    }
    // The comparison is exact, so a bare lower-case code is needed: "fr" is found, while "FR" or
    // "fr-CA" falls through to "en".
    if (std::find(kAnalyticsLanguages.begin(), kAnalyticsLanguages.end(), isoCode) !=
        kAnalyticsLanguages.end()) {
        return std::string(isoCode);
    }
    return "en";
}

std::string ClientInfo::FormatUtcOffset(std::chrono::seconds offset) {
    // The sign is the offset's own: half-hour zones west of UTC have zero whole hours.
    const char sign = offset.count() < 0 ? '-' : '+';
    // The absolute value is taken before dividing, so neither part is negative: -12600 seconds
    // give 210 minutes and "-03:30". Leftover seconds are dropped.
    const long long minutes = std::llabs(offset.count()) / 60;
    return fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

bool ClientInfo::RuntimePlatformIs(std::string_view platformName) const {
    return std::find(kPlatformNames.begin(), kPlatformNames.end(), platformName) != kPlatformNames.end() &&
           source_.platform == platformName;
}

std::optional<float> ClientInfo::ScreenSizeInches() const {
    // The negated comparison also catches NaN, along with zero and negative values; an infinite
    // density would give a size of 0 inches and is refused too.
    if (!(source_.dpi > 0.0f) || !std::isfinite(source_.dpi)) {
        return std::nullopt;
    }
    const float width = static_cast<float>(source_.screenWidth) / source_.dpi;
    const float height = static_cast<float>(source_.screenHeight) / source_.dpi;
    // The diagonal by Pythagoras: 900 by 1200 pixels at 300 dpi are 3 by 4 inches and give 5.
    return std::sqrt(width * width + height * height);
}

bool ClientInfo::IsTablet() const {
    // A display that does not say its size is taken for the common case, a phone.
    const std::optional<float> inches = ScreenSizeInches();
    // A size right at the limit counts as a tablet.
    return inches && *inches >= kTabletMinInches;
}

const std::string& ClientInfo::Platform() {
    // Kept uncut, unlike the model and the manufacturer, which are trimmed to kMaxTextLength.
    return ClientInfoCached(platform_, [this] { return source_.platform; });
}

const std::string& ClientInfo::DeviceModel() {
    return ClientInfoCached(deviceModel_, [this] { return Trim(source_.model, kMaxTextLength); });
}

const std::string& ClientInfo::DeviceName() {
    return ClientInfoCached(deviceName_, [this] {
        // Looked up with the full model, because a cut one might miss its entry; only the fallback
        // is trimmed. "iPhone10,3" gives "iPhone X".
        const std::optional<std::string_view> known = KnownDeviceName(source_.model);
        return known ? std::string(*known) : Trim(source_.model, kMaxTextLength);
    });
}

const std::string& ClientInfo::DeviceType() {
    return ClientInfoCached(deviceType_, [this]() -> std::string {
        // Checked before the device class, so a television is "TV" whatever class the source
        // gives.
        if (RuntimePlatformIs("SamsungTVPlayer") || RuntimePlatformIs("tvOS")) {
            return "TV";
        }
        switch (source_.deviceClass) {
            case DeviceClass::Handheld:
                // The model's prefix outranks the measured screen, so an iPad is a tablet whatever
                // its size or dpi; other handhelds are decided by the diagonal.
                if (ClientInfoStartsWith(source_.model, "iPhone")) {
                    return "MOBILE_PHONE";
                }
                if (ClientInfoStartsWith(source_.model, "iPad")) {
                    return "TABLET";
                }
                return IsTablet() ? "TABLET" : "MOBILE_PHONE";
            case DeviceClass::Console:
                return "CONSOLE";
            case DeviceClass::Desktop:
                return "PC";
            // Named instead of covered by a default, so a compiler that checks switches can point
            // out a newly added class.
            case DeviceClass::Unknown:
                break;
        }
        return "UNKNOWN";
    });
}

const std::string& ClientInfo::OperatingSystem() {
    return ClientInfoCached(operatingSystem_, [this]() -> std::string {
        // The table below has no entry for tvOS, so the platform name settles it first.
        if (RuntimePlatformIs("tvOS")) {
            return "TVOS";
        }
        // Upper-cased to match the table, whose entries must therefore be in capitals.
        const std::string text = ClientInfoUpper(source_.operatingSystem);
        // The first entry found in the text wins, so the order counts. "Mac OS X 10.15" has no
        // "OSX" in it and is caught by "MAC"; "iPhone OS 17" is caught by "IPHONE".
        static constexpr std::pair<std::string_view, std::string_view> kParts[] = {
            {"WINDOWS", "WINDOWS"}, {"OSX", "OSX"},         {"MAC", "OSX"},
            {"IOS", "IOS"},         {"IPHONE", "IOS"},      {"IPAD", "IOS"},
            {"LINUX", "LINUX"},     {"ANDROID", "ANDROID"}, {"BLACKBERRY", "BLACKBERRY"}};
        for (const auto& [part, result] : kParts) {
            if (text.find(part) == std::string::npos) {
                continue;
            }
            // Amazon's devices run a system built on Android, so the model tells them apart, as in
            // the "Amazon KFTT" of the model table.
            if (part == "ANDROID" && ClientInfoUpper(source_.model).find("AMAZON") != std::string::npos) {
                return "FIREOS";
            }
            return std::string(result);
        }
        return "UNKNOWN";
    });
}

const std::string& ClientInfo::OperatingSystemVersion() {
    return ClientInfoCached(operatingSystemVersion_, [this] {
        // The first run of digits and dots: "Android OS 13 / API-33" is version 13.
        const std::string& text = source_.operatingSystem;
        const auto isVersionChar = [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
        };
        // Text without a digit or dot leaves both iterators at the end and gives an empty string.
        // In "iPhone OS 17.2.1" the run is "17.2.1"; in "Windows 10 (10.0)" it stops after the
        // first "10".
        const auto begin = std::find_if(text.begin(), text.end(), isVersionChar);
        const auto end = std::find_if_not(begin, text.end(), isVersionChar);
        return std::string(begin, end);
    });
}

const std::string& ClientInfo::Manufacturer() {
    return ClientInfoCached(manufacturer_, [this] { return Trim(source_.manufacturer, kMaxTextLength); });
}

const std::string& ClientInfo::TimezoneOffset() {
    return ClientInfoCached(timezoneOffset_, [this] {
        // An unknown offset is reported as "+00:00", the same as real UTC. The result is cached,
        // so the warning is not repeated on later calls.
        if (!source_.utcOffset) {
            ClientInfoLog().Warning("Failed to retrieve timezone offset");
            return FormatUtcOffset(std::chrono::seconds{0});
        }
        return FormatUtcOffset(*source_.utcOffset);
    });
}

const std::string& ClientInfo::LanguageCode() {
    return ClientInfoCached(languageCode_, [this] { return AnalyticsLanguageCode(source_.languageCode); });
}

const std::string& ClientInfo::Locale() {
    // Goes through LanguageCode, so its fallback holds here as well; the region is the fixed "ZZ",
    // giving for instance "de_ZZ".
    return ClientInfoCached(locale_, [this] { return fmt::format("{}_ZZ", LanguageCode()); });
}

ClientInfo& ClientInfo::Current() {
    // The language guarantees a single initialisation even when several threads make the first
    // call; the device is read only then.
    static ClientInfo info(ClientInfoSource::FromDevice());
    return info;
}

}  // namespace tobrins::analytics
