/*
 * Moves a balance version on when its trigger changes and tells subscribers about it. A new
 * trigger is first checked against the old one, then ApplyTrigger stores it and, if an upgrade is
 * due, passes the offered version to UpgradeVersion, which publishes a real change. The event
 * variant reuses ApplyTrigger with a stricter condition.
 */
#include "userdata/BalanceVersioningDataBase.h"

#include "platform/reflect/InstantiateType.h"

#include <optional>

#include "platform/log/Logger.h"

namespace tobrins::userdata {

namespace {

const platform::log::FeatureLog& BalanceVersioningDataBaseLog() {
    static const platform::log::FeatureLog log("Versioning");
    return log;
}

}  // namespace

const BalanceVersioningDataBase::BalanceVersionChangedEvent&
BalanceVersioningDataBase::BalanceVersionChangedEvent::Default() {
    static const BalanceVersionChangedEvent none({}, {});
    return none;
}

BalanceVersioningDataBase::BalanceVersioningDataBase(const BalanceVersioningDataBase& other)
    : CurrentVersion(other.CurrentVersion),
      VersionToUpgrade(other.VersionToUpgrade),
      TriggerValue(other.TriggerValue) {}

// Takes over the texts only: this object keeps its own streams and subscribers, and they are not
// told of a version that changes through assignment.
BalanceVersioningDataBase& BalanceVersioningDataBase::operator=(const BalanceVersioningDataBase& other) {
    CurrentVersion = other.CurrentVersion;
    VersionToUpgrade = other.VersionToUpgrade;
    TriggerValue = other.TriggerValue;
    return *this;
}

// The check runs before ApplyTrigger overwrites the old trigger. With trigger "4", version "1.0"
// and "1.1" offered, "5" stores "5", moves to "1.1" and returns true; a second "5" returns false.
bool BalanceVersioningDataBase::SetNewTriggerAndCheckIsReloadNeeded(const std::string& newTriggerValue) {
    return ApplyTrigger(newTriggerValue, IsUpgradeDue(newTriggerValue));
}

bool BalanceVersioningDataBase::ApplyTrigger(const std::string& newTriggerValue, bool isReloadNeeded) {
    BalanceVersioningDataBaseLog().Log("for {} balance new trigger is set. From {} to {} ",
                                       BalanceElementName(), TriggerValue, newTriggerValue);
    TriggerValue = newTriggerValue;
    if (isReloadNeeded) {
        UpgradeVersionToCurrent();
    }
    return isReloadNeeded;
}

void BalanceVersioningDataBase::UpgradeVersion(const std::string& version) {
    BalanceVersioningDataBaseLog().Log("{} Balance and level data set from v{} to v{}", BalanceElementName(),
                                       CurrentVersion, version);
    // Kept because the next line overwrites it; the new version is stored before publishing, so a
    // subscriber that reads CurrentVersion already sees it.
    const std::string previous = CurrentVersion;
    CurrentVersion = version;
    if (previous != version) {
        versionUpgraded_.OnNext(version);
        versionUpgradedData_.OnNext(BalanceVersionChangedEvent(previous, version));
    }
}

void BalanceVersioningDataBase::UpgradeVersionToCurrent() {
    // A copy: the version to upgrade to must not change under the upgrade's subscribers.
    const std::string version = VersionToUpgrade;
    UpgradeVersion(version);
}

common::Version BalanceVersioningDataBase::CurrentVersionObject() const {
    return common::Version::TryParse(CurrentVersion).value_or(common::Version{});
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::BalanceVersioningDataBase)
