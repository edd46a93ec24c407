/*
 * Defines a saved resource that adds no state of its own: its stored members come from
 * SavedResource, and this class supplies the file location, the serializer settings and the
 * tokens, icon and sounds for presenting it. Both sounds are None.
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

// The compasses of the adventure mode, a record of its own in the global directory.
class CompassResource final : public SavedResource {
public:
    using ReadOnly = ResourceBase::ReadOnly<CompassResource>;

    // Has to be spelled out, because declaring the move constructor below suppresses the implicit
    // default one.
    CompassResource() = default;
    // Declaring this also deletes the implicit copy operations, so a record can be moved into a
    // new object but not copied.
    CompassResource(CompassResource&&) = default;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::CompassResource);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    // The views refer to string literals, which last for the whole program, so callers may keep
    // them.
    std::string_view LocaleToken() const override { return "Compass"; }
    std::string_view IconName() const override { return "compassIcon"; }
    std::string_view FormatToken() const override { return "CompassFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::None; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CompassResource>& type) {
        // A field added to this class must be listed here as well; Base covers only the inherited
        // ones.
        type.Name("CompassResource").Base<SavedResource>();
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CompassResource)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CompassResource>;
