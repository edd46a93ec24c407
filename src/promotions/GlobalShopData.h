#pragma once

#include <filesystem>
#include <string>

#include "common/Constants.h"
#include "platform/reflect/TypeBuilder.h"
#include "startup/GlobalSerializerSettings.h"
#include "userdata/SavedRecord.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::promotions {

// The shop promotions' saved state shared by every mode ("shop.json" of the global directory, not the mode's
// shop). Its place in the player's files is fixed here; its members are those of the feature that keeps it.
class GlobalShopData final : public userdata::SavedRecord {
public:
    std::filesystem::path DirectoryPath() const override {
        return userdata::UserDataSaver::GlobalDirectoryPath();
    }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::ShopData); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return startup::GlobalSerializerSettings::Default();
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<GlobalShopData>& type) {
        type.Name("GlobalShopData");
    }
};

}  // namespace tobrins::promotions
