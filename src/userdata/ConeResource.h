#pragma once

#include "platform/reflect/ExternType.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "common/SoundType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedResource.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The cones of a mode, a record of its own in the mode directory, with the cones set aside for the
// next cones reward line.
class ConeResource final : public SavedResource {
public:
    using ReadOnly = ResourceBase::ReadOnly<ConeResource>;

    ConeResource() = default;
    ConeResource(ConeResource&&) = default;

    // Set aside for the next line; becomes the value when that line starts.
    BigInteger Cached;

    // The value becomes Cached, with a redraw, and nothing stays set aside.
    void SetCached() {
        ResetWithRedraw(Cached);
        Cached = 0;
    }
    // Nothing set aside and no cones, with a redraw.
    void Reset() {
        Cached = 0;
        SetCached();
    }

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::EventDirectoryPath(); }
    std::string FileName() const override {
        return std::string(common::Constants::Paths::Data::ConeResource);
    }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    std::string_view LocaleToken() const override { return "ConeReward"; }
    std::string_view IconName() const override { return "game.header-panel.icon.gem"; }
    std::string_view FormatToken() const override { return "ConeFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::None; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConeResource>& type) {
        type.Name("ConeResource")
            .Base<SavedResource>()
            .Field("Cached", &ConeResource::Cached, "cachedValueOnNextLine");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ConeResource)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::ConeResource>;
