/*
 * Answers the delivery conditions of a mail letter, one method for each condition, by comparing
 * the letter's own lists and limits with what the caller passes in. Nothing is stored or changed.
 */
#include "config/LetterConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>
#include <cctype>

namespace tobrins::config {

namespace {

// Exact match, letter case included: "1.10" does not match "1.1".
bool LetterListHas(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool LetterConfig::IsForThisUser(std::string_view deviceId) const {
    return ForUsers.empty() || LetterListHas(ForUsers, deviceId);
}

bool LetterConfig::IsForThisVersion(std::string_view applicationVersion) const {
    return ForVersions.empty() || LetterListHas(ForVersions, applicationVersion);
}

bool LetterConfig::IsUserWasOnVersion(const std::map<std::string, bool>& versions) const {
    if (ForPreviousVersions.empty()) {
        return true;
    }
    // One fitting entry is enough. With {"1.2": true} a player entry of false fails; with {"1.2":
    // false} the player's entry fits whatever its value, but it has to exist.
    for (const auto& [version, required] : ForPreviousVersions) {
        const auto player = versions.find(version);
        if (player != versions.end() && (player->second || !required)) {
            return true;
        }
    }
    return false;
}

bool LetterConfig::IsForLetters(const std::vector<std::string>& lettersCache) const {
    if (ForLetters.empty()) {
        return true;
    }
    // A single shared id meets the condition; an empty cache fails it once ForLetters has entries.
    return std::any_of(lettersCache.begin(), lettersCache.end(),
                       [this](const std::string& id) { return LetterListHas(ForLetters, id); });
}

bool LetterConfig::IsDeliveryEnded(std::int64_t nowUtc) const {
    // The end second itself still counts as open: with an end of 100, 100 gives false and 101
    // gives true.
    return EndDeliveryTimestampUtc != 0 && EndDeliveryTimestampUtc < nowUtc;
}

bool LetterConfig::IsForThisPlatform(std::string_view platformKey) const {
    if (Platform.empty()) {
        return true;
    }
    std::string lower;
    for (const char c : Platform) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative char
        // values.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const bool known =
        lower == common::Constants::Platforms::Android || lower == common::Constants::Platforms::IOS;
    // Only the letter's text is lower-cased, so platformKey has to come in lower case.
    return known && lower == platformKey;
}

bool LetterConfig::HasRemovedCards(const std::vector<std::string>& removedCards) const {
    return std::any_of(removedCards.begin(), removedCards.end(),
                       [this](const std::string& card) { return LetterListHas(RemovedCards, card); });
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::LetterConfig)
