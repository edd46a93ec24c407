/*
 * Turns a locale name into a language code, region, modifier and tag. The environment overloads
 * pick one variable and hand its value to Parse, which cuts the name apart from its end and then
 * checks what is left. A name that fails the check gives a default object, whose empty code means
 * unknown.
 */
#include "platform/device/DeviceLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tobrins::platform::device {
namespace {

// An empty text passes, so callers check the length themselves. Taking each character as unsigned
// char keeps bytes above 127 within the range std::isalpha accepts.
bool IsAlphabetic(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

}  // namespace

DeviceLanguage DeviceLanguage::Parse(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; BCP 47 style "pt-BR" is taken as well.
    std::string_view modifier;
    // The modifier comes last in the name, so it is cut first; a dot inside it is then not
    // mistaken for the start of the codeset. "sr_RS.UTF-8@latin" leaves "sr_RS.UTF-8", then
    // "sr_RS".
    if (const auto at = locale.find('@'); at != std::string_view::npos) {
        modifier = locale.substr(at + 1);
        locale = locale.substr(0, at);
    }
    if (const auto dot = locale.find('.'); dot != std::string_view::npos) {
        locale = locale.substr(0, dot);
    }
    std::string_view language = locale;
    std::string_view region;
    if (const auto separator = locale.find_first_of("_-"); separator != std::string_view::npos) {
        language = locale.substr(0, separator);
        region = locale.substr(separator + 1);
    }

    // The length rule is what turns "C" and "POSIX" into an unknown language. A region must be all
    // letters or all digits, so "es-419" is taken and gives the tag "es_419".
    const bool validLanguage = (language.size() == 2 || language.size() == 3) && IsAlphabetic(language);
    if (!validLanguage ||
        (!region.empty() && !IsAlphabetic(region) &&
         !std::all_of(region.begin(), region.end(), [](unsigned char c) { return std::isdigit(c); }))) {
        return {};
    }

    DeviceLanguage result;
    result.code = Lower(language);
    result.region = Upper(region);
    result.modifier = Lower(modifier);
    result.tag = result.region.empty() ? result.code : result.code + "_" + result.region;
    return result;
}

DeviceLanguage DeviceLanguage::FromEnvironment(const EnvironmentLookup& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        // The first variable with a value decides, even when Parse does not know it: with LC_ALL
        // set to "C", a LANG of "pt_BR" is not looked at.
        if (value != nullptr && *value != '\0') {
            return Parse(value);
        }
    }
    return {};
}

DeviceLanguage DeviceLanguage::FromEnvironment() {
    return FromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace tobrins::platform::device
