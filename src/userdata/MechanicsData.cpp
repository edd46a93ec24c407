#include "userdata/MechanicsData.h"

namespace tobrins::userdata {
namespace {

using platform::reactive::ReactiveProperty;

// The saved form of a lock.
struct SavedFlag {
    bool Value = false;
    bool HasValue = true;

    static void Describe(platform::reflect::TypeBuilder<SavedFlag>& type) {
        type.Name("SavedFlag").Field("Value", &SavedFlag::Value).Field("HasValue", &SavedFlag::HasValue);
    }
};

template <ReactiveProperty<bool> MechanicsData::*Lock>
SavedFlag Save(const MechanicsData& record) {
    return SavedFlag{(record.*Lock).Value(), true};
}

template <ReactiveProperty<bool> MechanicsData::*Lock>
void Load(MechanicsData& record, SavedFlag flag) {
    (record.*Lock).SetValue(flag.Value);
}

}  // namespace

void MechanicsData::Describe(platform::reflect::TypeBuilder<MechanicsData>& type) {
    type.Name("MechanicsData")
        .Property("IsMagicLevelLocked", Save<&MechanicsData::IsMagicLevelLocked>,
                  Load<&MechanicsData::IsMagicLevelLocked>)
        .Property("IsOfferwallLocked", Save<&MechanicsData::IsOfferwallLocked>,
                  Load<&MechanicsData::IsOfferwallLocked>)
        .Property("IsAutomationMechanicUnlocked", &MechanicsData::IsAutomationMechanicUnlocked);
}

}  // namespace tobrins::userdata
