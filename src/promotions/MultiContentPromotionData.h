#pragma once

#include "platform/reflect/ExternType.h"

#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::promotions {

// The multi-content promotion's saved state in the mode directory. Its place in the player's files is fixed
// here; its members are those of the feature that keeps it.
class MultiContentPromotionData final : public userdata::SavedRecord {
public:
    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::EventDirectoryPath();
    }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::MultiContentPromotionData);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MultiContentPromotionData>& type) {
        type.Name("MultiContentPromotionData");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::MultiContentPromotionData)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::promotions::MultiContentPromotionData>;
