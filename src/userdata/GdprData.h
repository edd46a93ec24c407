#pragma once

#include "platform/reflect/ExternType.h"

#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataReadOnly.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The player's consent answers ("gdpr.json" in the global directory).
class GdprData final : public SavedRecord {
public:
    class ReadOnly;

    // The game's consent popup was accepted; until then the support desk runs in full privacy.
    bool IsGdprAccepted = false;
    // The ad network's consent dialog was shown without error.
    bool TCFv2FlowAccepted = false;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::GdprData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    friend bool operator==(const GdprData& left, const GdprData& right) {
        return left.IsGdprAccepted == right.IsGdprAccepted &&
               left.TCFv2FlowAccepted == right.TCFv2FlowAccepted;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GdprData>& type) {
        type.Name("GdprData")
            .Field("IsGdprAccepted", &GdprData::IsGdprAccepted)
            .Field("TCFv2FlowAccepted", &GdprData::TCFv2FlowAccepted);
    }
};

class GdprData::ReadOnly : public UserDataReadOnly<GdprData> {
public:
    using UserDataReadOnly::UserDataReadOnly;

    bool IsGdprAccepted() const { return Data().IsGdprAccepted; }
    bool TCFv2FlowAccepted() const { return Data().TCFv2FlowAccepted; }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::GdprData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::GdprData>;
