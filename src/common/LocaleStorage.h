#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/LocaleData.h"

namespace tobrins::common {

// The loaded string table: rows by key hash, texts by language, and the current language.
class LocaleStorage {
public:
    // Two rows with the same hash: the later one wins. A language listed twice keeps its first
    // column, with an error line.
    explicit LocaleStorage(LocaleData data);
    // Holds a pointer into its own texts, so it is never copied.
    LocaleStorage(const LocaleStorage&) = delete;
    LocaleStorage& operator=(const LocaleStorage&) = delete;

    // The text of the key in the current language; the key itself when the language, the row
    // or its text is missing (logged once per key and language, so the table can be completed);
    // "Key is undefined" for an empty key.
    std::string operator[](std::string_view key) const;
    bool HasKey(std::string_view key) const;
    // Whether the key has a text in the current language; asks without logging a missing one.
    bool HasText(std::string_view key) const;
    bool HasLocale(std::string_view code) const;

    // The table's languages in table order.
    const std::vector<std::string>& LocaleCodes() const { return codes_; }
    const std::string& CurrentLocaleCode() const { return currentCode_; }
    // A code the table lacks leaves no current texts: every lookup answers its key.
    void SetCurrentLocaleCode(std::string code);

    static constexpr std::string_view UndefinedKey = "Key is undefined";

private:
    const std::string* Find(std::string_view key) const;

    std::unordered_map<std::int32_t, std::size_t> rows_;
    std::unordered_map<std::string, std::vector<std::string>> texts_;
    std::vector<std::string> codes_;
    std::string currentCode_;
    const std::vector<std::string>* current_ = nullptr;
    // "<language>;<key>" of every missing text already logged.
    mutable std::unordered_set<std::string> reportedMissing_;
};

}  // namespace tobrins::common
