/*
 * Supplies what sets the hammer count apart from other saved resources: where its record is
 * stored, which serializer settings it uses, and which text, icon and sounds stand for it. The
 * amount and its handling come from the base classes, so the class adds no data member.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "common/SoundType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedResource.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The hammers of the daily tasks, a record of its own in the global directory.
class HammerResource final : public SavedResource {
public:
    using ReadOnly = ResourceBase::ReadOnly<HammerResource>;

    HammerResource() = default;
    // Declaring the move constructor deletes copying and leaves no assignment, so a record can be
    // moved into a new object but not overwritten by another. It also suppresses the implicit
    // default constructor, hence the explicit one above.
    HammerResource(HammerResource&&) = default;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::HammerResource);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    std::string_view LocaleToken() const override { return "Hammer"; }
    std::string_view IconName() const override { return "hammerIcon"; }
    std::string_view FormatToken() const override { return "HammerFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::None; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<HammerResource>& type) {
        // Only the base is described; a member added here would also need its own entry.
        type.Name("HammerResource").Base<SavedResource>();
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::HammerResource)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::HammerResource>;
