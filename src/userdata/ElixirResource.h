/*
 * Gives a mode's elixir its locale token, icon, format and sounds, while the state that reflection
 * describes comes entirely from ResourceBase.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string_view>

#include "common/SoundType.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

// The elixir of a mode.
class ElixirResource final : public ResourceBase {
public:
    ElixirResource() = default;
    // Declaring the move constructor deletes the implicit copy constructor and copy assignment, so
    // the resource can be moved into place but not duplicated. It also makes the explicit default
    // constructor necessary.
    ElixirResource(ElixirResource&&) = default;

    std::string_view LocaleToken() const override { return "MagicDust"; }
    std::string_view IconName() const override { return "game.header-panel.icon.potion 1"; }
    std::string_view FormatToken() const override { return "ElixirFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::MagicDustReceived; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ElixirResource>& type) {
        type.Name("ElixirResource").Base<ResourceBase>();
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::ElixirResource)
