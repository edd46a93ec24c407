#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "common/Constants.h"
#include "common/EventType.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/IMigratable.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The live-event rotations issued to the player, per event type ("rotationData.json" in the
// global directory): the rotation id issued last, and the coolness and complexity it was issued
// for. The rotation service sets the three entries of a type together.
class RotationData final : public SavedRecord, public IMigratable {
public:
    class ReadOnly;

    // Every live-event type starts with an entry, so a file that names only some of them keeps
    // the defaults of the others.
    RotationData();

    std::map<common::EventType, std::string> LastIssuedVariants;
    std::map<common::EventType, std::int32_t> CoolnessOnLastIssuedVariant;
    std::map<common::EventType, std::string> ComplexityIdOnLastIssuedVariant;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::RotationData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }
    std::int32_t Version() const override { return 0; }

    friend bool operator==(const RotationData& left, const RotationData& right) {
        return left.LastIssuedVariants == right.LastIssuedVariants &&
               left.CoolnessOnLastIssuedVariant == right.CoolnessOnLastIssuedVariant &&
               left.ComplexityIdOnLastIssuedVariant == right.ComplexityIdOnLastIssuedVariant;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RotationData>& type) {
        type.Name("RotationData")
            .Field("LastIssuedVariants", &RotationData::LastIssuedVariants)
            .Field("CoolnessOnLastIssuedVariant", &RotationData::CoolnessOnLastIssuedVariant)
            .Field("ComplexityIdOnLastIssuedVariant", &RotationData::ComplexityIdOnLastIssuedVariant)
            .Property("Version", [](const RotationData& record) { return record.Version(); });
    }
};

class RotationData::ReadOnly : public UserDataReadOnly<RotationData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    // True when a rotation was issued for the type: its entry exists and is not empty.
    bool TryGetRotation(common::EventType eventType, std::string& rotationId) const;
    // 0 for a type without an entry.
    std::int32_t GetCoolnessOnLastRotationSet(common::EventType eventType) const;
    // Empty for a type without an entry.
    std::string GetComplexityIdOnLastRotationSet(common::EventType eventType) const;
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::RotationData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::RotationData>;
