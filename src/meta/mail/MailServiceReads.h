#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tobrins::config {
class LettersConfig;
}

namespace tobrins::meta::mail {

// What the mail reads of the player, the device and the live events, each when it is needed. The
// roots fill it from the records and services; tests fill it with plain values.
struct MailServiceReads {
    // The letters of the remote configuration ("mail_prod").
    std::function<const config::LettersConfig&()> Letters;
    std::function<std::string()> DeviceId;
    std::function<std::string()> ApplicationVersion;
    // "android", "ios" or empty on a platform that is neither.
    std::function<std::string()> PlatformKey;
    // The current mode's persistent record.
    std::function<bool()> IsUserDataDamagedBySpaceEvent;
    std::function<std::int32_t()> LevelIndex;
    // The current mode's resource record.
    std::function<std::vector<std::string>()> RemovedCards;
    std::function<std::int64_t()> RegistrationDate;
    std::function<std::int64_t()> LoginCount;
    // Application version to whether a forced update was demanded on it.
    std::function<std::map<std::string, bool>()> VersionHistory;
    std::function<std::string()> AvailableEventId;
    // The "mail_activated" analytics event.
    std::function<void(const std::string& letterId)> OnMailActivated;
    // A save request of the global records.
    std::function<void()> RequestSave;
};

}  // namespace tobrins::meta::mail
