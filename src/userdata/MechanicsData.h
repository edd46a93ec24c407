#pragma once

#include "platform/reflect/ExternType.h"

#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The mechanics that open once in the player's career and then stay open in every mode
// ("mechanics.json" in the global directory). The two locks are made once with the record and
// loading sets their values in place, so subscriptions on them stay valid as long as the record.
class MechanicsData final : public SavedRecord {
public:
    class ReadOnly;

    MechanicsData() = default;
    MechanicsData(MechanicsData&&) = default;

    platform::reactive::ReactiveProperty<bool> IsMagicLevelLocked{true};
    platform::reactive::ReactiveProperty<bool> IsOfferwallLocked{true};
    bool IsAutomationMechanicUnlocked = false;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::MechanicsData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    // A lock is written as {"Value": flag, "HasValue": true}; only "Value" is read back.
    static void Describe(platform::reflect::TypeBuilder<MechanicsData>& type);
};

class MechanicsData::ReadOnly : public UserDataReadOnly<MechanicsData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    bool IsAutomationMechanicUnlocked() const { return Data().IsAutomationMechanicUnlocked; }
    // The value now, and every change.
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsMagicLevelLocked() const {
        return Data().IsMagicLevelLocked;
    }
    const platform::reactive::ReadOnlyReactiveProperty<bool>& IsOfferwallLocked() const {
        return Data().IsOfferwallLocked;
    }

    // Every offerwall of this build is always offered.
    bool IsTapJoyAvailable() const { return true; }
    bool IsBitLabsAvailable() const { return true; }
    bool IsAnyOfferwallAvailable() const { return IsTapJoyAvailable() || IsBitLabsAvailable(); }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::MechanicsData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::MechanicsData>;
