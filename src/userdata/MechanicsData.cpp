#include "userdata/MechanicsData.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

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

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::MechanicsData)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::MechanicsData>;
