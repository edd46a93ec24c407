/*
 * Holds the game's current string table and decides which language it shows. Init builds a table,
 * whose constructor picks a language from the saved preference or the device, then hands it the
 * listeners of the table before it and notifies them. Lookups read the storage, and the overload
 * with arguments expands macros before it fills placeholders. The current table, the previous one
 * and the waiting listeners are shared without a lock, so calls belong on one thread.
 */
#include "common/Locale.h"

#include <array>
#include <utility>

#include "common/CompositeFormat.h"
#include "common/LocaleConstants.h"
#include "common/LocaleCsvParser.h"
#include "common/LocaleUtils.h"
#include "common/MacrosProcessor.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/log/Logger.h"

namespace tobrins::common {

using platform::device::DeviceInfo;
using platform::device::DeviceLanguage;
using platform::device::Preferences;
using platform::log::Logger;

namespace {

std::unique_ptr<Locale>& Current() {
    static std::unique_ptr<Locale> current;
    return current;
}

// The table before the current one stays alive until the next Init, so a caller still holding
// it (a handler running while the table is replaced) never reads freed memory.
std::unique_ptr<Locale>& Previous() {
    static std::unique_ptr<Locale> previous;
    return previous;
}

// Views started before the first table (the loading window) listen here until it arrives.
platform::reactive::Event<>& Waiting() {
    static platform::reactive::Event<> waiting;
    return waiting;
}

struct DeviceLanguageEntry {
    std::string_view code;
    std::string_view name;
    std::string_view localeCode;
};

// The device languages the game has a table column for, with the name the platform gives them.
constexpr std::array<DeviceLanguageEntry, 14> kDeviceLanguages = {{
    {"ar", "Arabic", Locale::AR},
    {"en", "English", Locale::EN},
    {"fr", "French", Locale::FR},
    {"de", "German", Locale::DE},
    {"it", "Italian", Locale::IT},
    {"ja", "Japanese", Locale::JA},
    {"ko", "Korean", Locale::KO},
    {"no", "Norwegian", Locale::NO},
    {"nb", "Norwegian", Locale::NO},
    {"nn", "Norwegian", Locale::NO},
    {"ru", "Russian", Locale::RU},
    {"es", "Spanish", Locale::ES},
    {"tr", "Turkish", Locale::TR},
    {"uk", "Ukrainian", Locale::UK},
}};

// Chinese is told apart by its region: simplified on the mainland and in Singapore.
std::pair<std::string_view, std::string_view> ChineseVariant(const DeviceLanguage& language) {
    if (language.region == "CN" || language.region == "SG") {
        return {"ChineseSimplified", Locale::ZH_SMP};
    }
    if (language.region == "TW" || language.region == "HK" || language.region == "MO") {
        return {"ChineseTraditional", Locale::ZH_TRD};
    }
    // Other regions get a name for the log but no code, so without a saved choice GetSystemLocale
    // ends in English.
    return {"Chinese", {}};
}

// The platform's name of the device language and the table code it maps to (empty when none).
std::pair<std::string_view, std::string_view> MapDeviceLanguage(const DeviceLanguage& language) {
    if (language.code == "zh") {
        return ChineseVariant(language);
    }
    for (const DeviceLanguageEntry& entry : kDeviceLanguages) {
        if (entry.code == language.code) {
            return {entry.name, entry.localeCode};
        }
    }
    // No code is given because the device code alone cannot tell PT from PT_BR; GetSystemLocale
    // decides by the native code.
    if (language.code == "pt") {
        return {"Portuguese", {}};
    }
    return {"Unknown", {}};
}

}  // namespace

void Locale::Init(LocaleData data) {
    // Built before anything is moved: the constructor already invokes OnChangeLocale, and at that
    // point the new table has no listeners, so views hear of the change once, below, when
    // Instance() returns the new table.
    auto next = std::make_unique<Locale>(std::move(data));
    next->OnChangeLocale = std::move(Current() ? Current()->OnChangeLocale : Waiting());
    Waiting() = platform::reactive::Event<>{};
    // This frees the table before the outgoing one, so a pointer from Instance() lasts through one
    // replacement, not two.
    Previous() = std::move(Current());
    Current() = std::move(next);
    // The views that moved over still show texts of the previous table.
    Current()->OnChangeLocale.Invoke();
}

bool Locale::InitFromCsv(std::string_view csvText) {
    LocaleData data = LocaleCsvParser::ParseLocaleData(csvText);
    if (data.Locales.empty()) {
        Logger::Error("Locale> The string table has no language column; the current table stays");
        return false;
    }
    Init(std::move(data));
    return true;
}

Locale* Locale::Instance() {
    return Current().get();
}

// Listeners are dropped along with both tables, so views have to subscribe again, and pointers
// from Instance() dangle afterwards.
void Locale::ClearInstance() {
    Waiting() = platform::reactive::Event<>{};
    Current().reset();
    Previous().reset();
}

// Init moves the listeners out of the returned object, so ask again for each use instead of
// keeping the reference.
platform::reactive::Event<>& Locale::ChangeListeners() {
    return Current() ? Current()->OnChangeLocale : Waiting();
}

// SetLocale reads storage_, so that has to be filled first. Saving here makes the language
// detected on a first run the stored choice, which a later change of the device language no longer
// alters.
Locale::Locale(LocaleData data) : storage_(std::move(data)) {
    SetLocale(GetSystemLocale(), true);
}

std::string Locale::GetLocale(std::string_view key) const {
    return storage_[key];
}

std::string Locale::GetLocale(std::string_view key, const LocaleArguments& args) const {
    return ApplyArguments(storage_[key], args);
}

std::string Locale::ApplyArguments(std::string_view text, const LocaleArguments& args) {
    // Macros go first, so placeholders that a macro's output brings in are filled too.
    const std::string expanded = MacrosProcessor::PreprocessString(text, args);
    std::string error;
    if (auto formatted = CompositeFormat::TryFormat(expanded, args, &error)) {
        return std::move(*formatted);
    }
    Logger::Error("Locale> Cannot fill in \"{}\": {}; the text is shown without its placeholders", text,
                  error);
    // Works on the expanded text, so the macros' results are kept even when formatting fails.
    return CompositeFormat::WithoutPlaceholders(expanded);
}

// Switches to the code if the table has it, else to EN, else to the table's first language, else
// to an empty code. With a table of only FR and DE, in that order, a request for JA ends in FR.
void Locale::SetLocale(std::string_view code, bool saveData) {
    std::string safeCode(code);
    if (!storage_.HasLocale(code)) {
        if (storage_.HasLocale(EN)) {
            safeCode = EN;
            Logger::Log("Locale {} not found. Use EN", code);
        } else if (storage_.LocaleCodes().empty()) {
            safeCode.clear();
            Logger::Error("Locale {} not found. Storage is empty", code);
        } else {
            safeCode = storage_.LocaleCodes().front();
            Logger::Error("Locale {} not found. Use {}", code, safeCode);
        }
    }
    Preferences& preferences = Preferences::Current();
    const DeviceLanguage language = DeviceInfo::Current().Language();
    // Logged before the write below, so SavedLocale shows the earlier choice.
    Logger::Log(
        "LOCALISATION: LocalizationLocale:{} SetLocale:{} SavedLocale:{} SystemLanguage:{} NativeLangCode:{}",
        safeCode, code, preferences.GetString(LocaleConstants::CurrentLocale),
        MapDeviceLanguage(language).first, NativeLangCode());
    if (saveData) {
        // The code in use is stored, not the one asked for, so a fallback replaces the earlier
        // choice.
        preferences.SetString(LocaleConstants::CurrentLocale, safeCode);
        if (!preferences.Save()) {
            Logger::Warning("Locale> The chosen language could not be written yet; it stays pending");
        }
    }
    // Set before the event, because handlers that read texts must get the new language.
    storage_.SetCurrentLocaleCode(std::move(safeCode));
    OnChangeLocale.Invoke();
}

std::string Locale::NativeLangCode() {
    return LocaleUtils::GetLocaleCode();
}

// Tries the saved code, then the table code of the device language, then the native code for Malay
// and Portuguese, and ends in EN. The result may be absent from the table; SetLocale then falls
// back.
std::string Locale::GetSystemLocale() {
    std::string saved = Preferences::Current().GetString(LocaleConstants::CurrentLocale);
    if (!saved.empty()) {
        return saved;
    }
    const DeviceLanguage language = DeviceInfo::Current().Language();
    const std::string_view mapped = MapDeviceLanguage(language).second;
    if (!mapped.empty()) {
        return std::string(mapped);
    }
    const std::string native = NativeLangCode();
    if (language.code == "ms" && (native == "ms_MY" || native == "ms_BN" || native == "ms_SG")) {
        return std::string(MS);
    }
    // Other regions, such as pt_AO, match neither and get EN.
    if (language.code == "pt") {
        if (native == "pt_PT") {
            return std::string(PT);
        }
        if (native == "pt_BR") {
            return std::string(PT_BR);
        }
    }
    return std::string(EN);
}

}  // namespace tobrins::common
