#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "common/Version.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// The balance version of the main game: the version whose configs and levels the mode loads, the
// newest one offered, and the last trigger seen (the index of the level last moved on to). The
// version moves to the offered one only when the trigger changes, so a player never changes
// balance in the middle of a level.
class BalanceVersioningDataBase {
public:
    class ReadOnly;

    // Not saved: what the version-change stream tells.
    class BalanceVersionChangedEvent {
    public:
        BalanceVersionChangedEvent(std::string previousVersion, std::string newVersion)
            : previousVersion_(std::move(previousVersion)), newVersion_(std::move(newVersion)) {}

        // Both versions empty.
        static const BalanceVersionChangedEvent& Default();

        const std::string& PreviousVersion() const { return previousVersion_; }
        const std::string& NewVersion() const { return newVersion_; }

    private:
        std::string previousVersion_;
        std::string newVersion_;
    };

    BalanceVersioningDataBase() = default;
    virtual ~BalanceVersioningDataBase() = default;
    // The streams belong to one object: a copy takes the saved texts and starts with streams of
    // its own, without the original's subscribers.
    BalanceVersioningDataBase(const BalanceVersioningDataBase& other);
    BalanceVersioningDataBase& operator=(const BalanceVersioningDataBase& other);

    std::string CurrentVersion;
    std::string VersionToUpgrade;
    std::string TriggerValue;

    // The name of the mode in the log lines: "Main".
    virtual std::string BalanceElementName() const { return "Main"; }

    // Moves the trigger on to the given value and, when that calls for it, the current version to
    // the offered one; true when the version changed that way, and the mode's configs must be
    // reloaded. Here: the trigger changed and another version is offered.
    virtual bool SetNewTriggerAndCheckIsReloadNeeded(const std::string& newTriggerValue);

    // Sets the current version (logged even when it stays the same); only a change is published,
    // first on the version stream, then on the version-change stream.
    void UpgradeVersion(const std::string& version);
    void UpgradeVersionToCurrent();

    // The current version parsed; 0.0 for a text that is no version.
    common::Version CurrentVersionObject() const;

    platform::reactive::Observable<std::string> VersionUpgradedStream() const {
        return versionUpgraded_.AsObservable();
    }
    platform::reactive::Observable<BalanceVersionChangedEvent> VersionUpgradedDataStream() const {
        return versionUpgradedData_.AsObservable();
    }

    friend bool operator==(const BalanceVersioningDataBase& left, const BalanceVersioningDataBase& right) {
        return left.CurrentVersion == right.CurrentVersion &&
               left.VersionToUpgrade == right.VersionToUpgrade && left.TriggerValue == right.TriggerValue;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BalanceVersioningDataBase>& type) {
        type.Name("BalanceVersioningDataBase")
            .Field("CurrentVersion", &BalanceVersioningDataBase::CurrentVersion)
            .Field("VersionToUpgrade", &BalanceVersioningDataBase::VersionToUpgrade)
            .Field("TriggerValue", &BalanceVersioningDataBase::TriggerValue);
    }

protected:
    // The trigger changes and another version is offered.
    bool IsUpgradeDue(const std::string& newTriggerValue) const {
        return newTriggerValue != TriggerValue && CurrentVersion != VersionToUpgrade;
    }
    // The log line, the new trigger, the upgrade when needed.
    bool ApplyTrigger(const std::string& newTriggerValue, bool isReloadNeeded);

private:
    platform::reactive::Subject<std::string> versionUpgraded_;
    platform::reactive::Subject<BalanceVersionChangedEvent> versionUpgradedData_;
};

// A view over one mode's balance version. The saved texts are offered as references into the
// record, which the record's own view keeps alive: take this view from that one each time.
class BalanceVersioningDataBase::ReadOnly {
public:
    explicit ReadOnly(const BalanceVersioningDataBase& data)
        : CurrentVersion(data.CurrentVersion),
          VersionToUpgrade(data.VersionToUpgrade),
          TriggerValue(data.TriggerValue),
          data_(&data) {}

    const std::string& CurrentVersion;
    const std::string& VersionToUpgrade;
    const std::string& TriggerValue;

    common::Version CurrentVersionObject() const { return data_->CurrentVersionObject(); }
    platform::reactive::Observable<std::string> VersionUpgradedStream() const {
        return data_->VersionUpgradedStream();
    }
    platform::reactive::Observable<BalanceVersionChangedEvent> VersionUpgradedDataStream() const {
        return data_->VersionUpgradedDataStream();
    }

private:
    const BalanceVersioningDataBase* data_;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::BalanceVersioningDataBase)
