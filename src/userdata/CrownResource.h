/*
 * Makes the crowns a saved resource with a file of its own. The class adds no data: it tells the
 * saving code where the record goes and with which settings, and gives the interface its text
 * tokens, icon and sounds. Its description is that of SavedResource under its own name.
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

// The crowns of the live events, a record of its own in the global directory.
class CrownResource final : public SavedResource {
public:
    using ReadOnly = ResourceBase::ReadOnly<CrownResource>;

    // Declaring the move constructor removes the implicit default one, so it is asked for here.
    CrownResource() = default;
    // This also deletes the implicit copy operations, so a crown record can be moved into a new
    // object but not copied.
    CrownResource(CrownResource&&) = default;

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::CrownResource);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    // The views returned here point at string literals, so they stay valid after the record is
    // gone.
    std::string_view LocaleToken() const override { return "Crowns"; }
    std::string_view IconName() const override { return "game.header-panel.icon.crown"; }
    std::string_view FormatToken() const override { return "CrownFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::CrownsReceived; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CrownResource>& type) {
        // A member added to this class needs its own Field call here, or it stays out of the
        // description.
        type.Name("CrownResource").Base<SavedResource>();
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::CrownResource)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::CrownResource>;
