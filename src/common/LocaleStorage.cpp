/*
 * Resolves a key to a text in two steps: its hash gives a row index, and the index picks the text
 * from the current language's column. The constructor fills rows and columns once; afterwards
 * SetCurrentLocaleCode only repoints current_, which is null until a known language is chosen.
 * operator[] and HasText share Find, which answers null for a missing text, and only operator[]
 * logs it.
 */
#include "common/LocaleStorage.h"

#include "platform/log/Logger.h"

namespace tobrins::common {

using platform::log::Logger;

LocaleStorage::LocaleStorage(LocaleData data) {
    rows_.reserve(4096);
    texts_.reserve(32);
    for (std::size_t row = 0; row < data.KeyHashes.size(); ++row) {
        rows_[data.KeyHashes[row]] = row;
    }
    for (LocaleData::Locale& locale : data.Locales) {
        if (texts_.contains(locale.Code)) {
            Logger::Error(
                "Locale> The table \"{}\" lists the language \"{}\" twice; the first column is used",
                data.Name, locale.Code);
            continue;
        }
        // Copies the code before the next line moves it away.
        codes_.push_back(locale.Code);
        texts_.emplace(std::move(locale.Code), std::move(locale.LocalizedStrings));
    }
}

std::string LocaleStorage::operator[](std::string_view key) const {
    if (key.empty()) {
        return std::string(UndefinedKey);
    }
    const std::string* text = Find(key);
    if (text == nullptr) {
        // Without a current language every text is missing, which choosing it has logged.
        if (current_ != nullptr && reportedMissing_.insert(currentCode_ + ";" + std::string(key)).second) {
            Logger::Warning("Locale> The string table has no \"{}\" text for \"{}\"; the key is shown",
                            currentCode_, key);
        }
        return std::string(key);
    }
    return *text;
}

const std::string* LocaleStorage::Find(std::string_view key) const {
    if (current_ == nullptr) {
        return nullptr;
    }
    const auto row = rows_.find(LocaleData::KeyHash(key));
    // An empty text counts as missing, and the size check covers a column with fewer texts than
    // there are hashes.
    if (row == rows_.end() || row->second >= current_->size() || (*current_)[row->second].empty()) {
        return nullptr;
    }
    return &(*current_)[row->second];
}

bool LocaleStorage::HasText(std::string_view key) const {
    return !key.empty() && Find(key) != nullptr;
}

// Looks at the hashes alone, so it can be true while HasText is false for the current language.
bool LocaleStorage::HasKey(std::string_view key) const {
    return rows_.contains(LocaleData::KeyHash(key));
}

bool LocaleStorage::HasLocale(std::string_view code) const {
    return texts_.contains(std::string(code));
}

void LocaleStorage::SetCurrentLocaleCode(std::string code) {
    const auto found = texts_.find(code);
    // The pointer stays valid because texts_ is not changed after construction.
    current_ = found == texts_.end() ? nullptr : &found->second;
    currentCode_ = std::move(code);
}

}  // namespace tobrins::common
