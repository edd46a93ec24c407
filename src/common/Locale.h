#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/LocaleArgument.h"
#include "common/LocaleData.h"
#include "common/LocaleStorage.h"
#include "platform/reactive/Event.h"

namespace tobrins::common {

// The string tables the whole game reads its texts from, through the one current instance.
// It picks the language at start (the one the player chose, else the device's), switches it
// on request and tells the text views.
class Locale {
public:
    static constexpr std::string_view RU = "ru";
    static constexpr std::string_view EN = "en";
    static constexpr std::string_view FR = "fr";
    static constexpr std::string_view DE = "de";
    static constexpr std::string_view IT = "it";
    static constexpr std::string_view ES = "es";
    static constexpr std::string_view PT = "pt";
    static constexpr std::string_view PT_BR = "pt-br";
    static constexpr std::string_view JA = "ja";
    static constexpr std::string_view KO = "ko";
    static constexpr std::string_view ZH_TRD = "zh-trd";
    static constexpr std::string_view ZH_SMP = "zh-smp";
    static constexpr std::string_view MS = "ms";
    static constexpr std::string_view NO = "no";
    static constexpr std::string_view TR = "tr";
    static constexpr std::string_view UK = "uk";
    static constexpr std::string_view AR = "ar";

    // Builds a new table and makes it current; the language is chosen as at every start and
    // saved. Views listening to the previous table move over to the new one and are told once.
    static void Init(LocaleData data);
    // The same from the table's spreadsheet export. A text without any language column leaves
    // the current table in place: false, with an error line.
    static bool InitFromCsv(std::string_view csvText);
    // The current table, or nullptr before the first Init.
    static Locale* Instance();
    // Drops the current table and every listener (tests).
    static void ClearInstance();
    // What text views listen on for a redraw: the current table's OnChangeLocale, or, before
    // the first table, the listeners handed to it once it arrives (which tells them at once).
    static platform::reactive::Event<>& ChangeListeners();

    explicit Locale(LocaleData data);
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

    LocaleStorage& Storage() { return storage_; }
    const LocaleStorage& Storage() const { return storage_; }

    std::string GetLocale(std::string_view key) const;
    // The key's text with its macros expanded and its placeholders filled from args. A text
    // whose macros or placeholders do not fit the arguments is shown without its placeholders,
    // with an error line.
    std::string GetLocale(std::string_view key, const LocaleArguments& args) const;

    // Makes the code current: the code when the table has it, else "en", else the table's
    // first language. With saveData the chosen code is remembered for the next start.
    void SetLocale(std::string_view code, bool saveData);
    std::string GetCurrentLocale() const { return storage_.CurrentLocaleCode(); }

    // Raised after every language switch.
    platform::reactive::Event<> OnChangeLocale;

    // The device locale, e.g. "pt_BR".
    static std::string NativeLangCode();
    // The code to start with: the saved choice, else the device's language, else "en".
    static std::string GetSystemLocale();

    // The text with its macros expanded and its placeholders filled; when they do not fit the
    // arguments, an error line and the text without its placeholders (a player never reads "{0}").
    static std::string ApplyArguments(std::string_view text, const LocaleArguments& args);

private:
    LocaleStorage storage_;
};

}  // namespace tobrins::common
