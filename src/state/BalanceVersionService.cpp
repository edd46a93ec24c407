/*
 * Checks the player's stored balance versions against the application config and the version pack,
 * on initialization and again on reload. A run settles the target version, refreshes the event
 * trigger from the saved event, notes pending moves for the main game and the events, and then
 * applies those that need not wait. The order matters: the trigger must be up to date before the
 * event side is judged, and pending versions must be checked against the pack before they are
 * applied.
 */
#include "state/BalanceVersionService.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "common/CurrentEvent.h"
#include "config/BalanceVersionConfig.h"
#include "platform/log/Logger.h"
#include "state/AddressablesConfigsService.h"
#include "state/FullVersionConfigProvider.h"
#include "state/GlobalAppConfigsContainer.h"
#include "userdata/EventData.h"
#include "userdata/GlobalRecords.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::state {
namespace {

using platform::log::Logger;

constexpr const char* NotSetBefore = "not set before";

}  // namespace

BalanceVersionService::BalanceVersionService(state::AddressablesConfigsService& addressablesConfigsService,
                                             userdata::GlobalRecords& globalRecords,
                                             userdata::UserDataSaver& userDataSaver,
                                             const GlobalAppConfigsContainer& appConfig)
    : addressablesConfigsService_(addressablesConfigsService),
      globalRecords_(globalRecords),
      userDataSaver_(userDataSaver),
      appConfig_(appConfig) {}

platform::task::Task<> BalanceVersionService::Initialize(
    std::shared_ptr<const common::InitialArguments> /*arguments*/) {
    return Check();
}

platform::task::Task<> BalanceVersionService::Reload() {
    return Check();
}

bool BalanceVersionService::IsKnown(const std::string& version) const {
    const FullVersionConfigProvider* provider = nullptr;
    return !version.empty() && addressablesConfigsService_.TryGetVersionConfigs(version, provider);
}

std::string BalanceVersionService::KnownOrLatest(const std::string& version, const char* what) const {
    if (IsKnown(version)) {
        return version;
    }
    // Moving a player onto a version without configs would leave every container without configs;
    // the newest shipped version is the safe place.
    const std::string latest = addressablesConfigsService_.Latest();
    Logger::Error(
        "Versioning> The {} \"{}\" of the balance-version config is not in the version pack; the "
        "latest version \"{}\" is used instead",
        what, version, latest);
    return latest;
}

// Makes the same choice as KnownOrLatest but logs no error, and a missing config also leads to the
// pack's newest version, where Check would throw.
std::string BalanceVersionService::LatestVersion() const {
    const std::shared_ptr<config::BalanceVersionConfig>& config = appConfig_.BalanceVersionConfig();
    const std::string version = config != nullptr ? config->CurrentVersion : std::string();
    return IsKnown(version) ? version : addressablesConfigsService_.Latest();
}

platform::task::Task<> BalanceVersionService::RestoreEventTrigger() {
    const userdata::EventData blank;
    // Asking the saver for a missing record would write one; without a file there is no event.
    std::error_code error;
    // With the error_code overload a file system error does not throw; it yields false and is
    // treated like a missing file.
    if (!std::filesystem::exists(blank.DirectoryPath() / blank.FileName(), error)) {
        co_return;
    }
    std::unique_ptr<userdata::EventData> saved;
    try {
        platform::task::Task<std::unique_ptr<userdata::EventData>> load = userDataSaver_.Load(blank);
        saved = co_await std::move(load);
    } catch (const std::exception& loadError) {
        // The events service deals with its own record; the versions need not wait for it.
        Logger::Error(
            "Versioning> The saved live event could not be read; the event trigger stays as it is: {}",
            loadError.what());
    }
    // After a failed load the pointer is still null, so the trigger keeps its value; an absent or
    // empty EventId leaves it alone as well.
    if (saved != nullptr && saved->EventId.has_value() && !saved->EventId->empty()) {
        globalRecords_.BalanceVersionData().ReadWrite().CurrentEventBalanceVersion.TriggerValue =
            *saved->EventId;
    }
}

platform::task::Task<> BalanceVersionService::Check() {
    // A copy of the pointer, not a reference, so the config stays alive across the co_await below
    // even if the container replaces it meanwhile.
    const std::shared_ptr<config::BalanceVersionConfig> config = appConfig_.BalanceVersionConfig();
    if (config == nullptr) {
        throw std::runtime_error("Versioning> The balance-version config is not loaded");
    }
    const std::string target = KnownOrLatest(config->CurrentVersion, "current version");

    platform::task::Task<> restore = RestoreEventTrigger();
    co_await std::move(restore);

    // Taken after the wait, so no reference into the record is held while the coroutine is
    // suspended.
    userdata::BalanceVersionData& record = globalRecords_.BalanceVersionData().ReadWrite();
    userdata::BalanceVersioningDataBase& main = record.CurrentMainBalanceVersion;
    userdata::BalanceVersioningDataEvent& event = record.CurrentEventBalanceVersion;
    const bool mainUnknown = !IsKnown(main.CurrentVersion);
    const bool eventUnknown = !IsKnown(event.CurrentVersion);

    // With a target of 1.4 and a player on 1.2, both in the pack, 1.4 only becomes pending here;
    // applying it is left to the steps below or to a later safe moment.
    if (target != main.CurrentVersion) {
        main.VersionToUpgrade = target;
        Logger::Log("Versioning> Main Balance need to be upgrade to v{}. Current is {}", target,
                    mainUnknown ? NotSetBefore : main.CurrentVersion);
    }
    if (target != event.CurrentVersion) {
        event.VersionToUpgrade = target;
        Logger::Log("Versioning> Event Balance need to be upgrade to v{}Current is {}", target,
                    eventUnknown ? NotSetBefore : event.CurrentVersion);
    }

    // A pending move to a version the pack no longer ships would never find its configs.
    if (!IsKnown(main.VersionToUpgrade)) {
        main.VersionToUpgrade = target;
    }
    if (!IsKnown(event.VersionToUpgrade)) {
        event.VersionToUpgrade = target;
    }

    if (mainUnknown) {
        // A new player has no progress to protect and starts on the pending version, which was
        // checked just above. A returning player whose stored version is not in the pack gets the
        // minimal available version instead.
        if (globalRecords_.FirstEnterData().ReadOnly().IsFirstEnter()) {
            main.UpgradeVersion(main.VersionToUpgrade);
        } else {
            main.UpgradeVersion(KnownOrLatest(config->MinimalAvailableVersion, "minimal available version"));
        }
    }
    if (main.TriggerValue.empty()) {
        main.TriggerValue = "0";
    }
    if (eventUnknown) {
        event.UpgradeVersion(KnownOrLatest(config->MinimalAvailableVersion, "minimal available version"));
    }
    // An empty trigger or the main event's id means no live event is under way, so the event side
    // has no need to wait.
    if (event.TriggerValue.empty() || event.TriggerValue == common::CurrentEvent::MainEventId) {
        event.UpgradeVersionToCurrent();
    }
    // Comes last so that a forced update also covers records that were only just given the minimal
    // version.
    if (config->ForceUpdate) {
        event.UpgradeVersionToCurrent();
        main.UpgradeVersionToCurrent();
    }
    // Requested on every run that gets this far, changed or not.
    globalRecords_.BalanceVersionData().RequestSave();
}

}  // namespace tobrins::state
