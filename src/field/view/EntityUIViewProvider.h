/*
 * Holds the overlay template names as one data asset and tells the reflection system how to reach
 * them. Describe ties a string key to each name member, so the members can be addressed by key.
 * The names are public and can be read directly, but which one fits a shaft depends on its type
 * and mirroring, and GetShaftUiView makes that choice.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "platform/assets/DataAsset.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field {
class Shaft;
}

namespace tobrins::field::view {

// The overlay templates of the field entities of one mode, by the names the overlay template
// registry knows them under.
class EntityUIViewProvider : public platform::assets::DataAsset {
public:
    static constexpr std::string_view AssetTypeName = "EntityUIViewProvider";

    std::string FilledEntityUiViewTemplate;
    std::string WorkerEntityUiViewTemplate;
    std::string DynamiteEntityUiView;
    std::string ResourceEntityUiView;
    std::string GateEntityUiView;
    std::string PortalEntityUiView;
    std::string CannonEntityUiView;
    std::string ShaftEntityUiView;
    std::string SmithyEntityUiView;
    std::string MirroredShaftEntityView;

    // The smithy type is tested before mirroring, so a mirrored smithy still gets
    // SmithyEntityUiView. The result refers to a member of this asset and must not be used after
    // the asset is gone.
    const std::string& GetShaftUiView(const field::Shaft& shaft) const;

    // The keys are literals written apart from the members, so renaming a member leaves its key as
    // it was.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<EntityUIViewProvider>& type) {
        using P = EntityUIViewProvider;
        type.Name("EntityUIViewProvider")
            .template Base<platform::assets::DataAsset>()
            .Field("FilledEntityUiViewTemplate", &P::FilledEntityUiViewTemplate)
            .Field("WorkerEntityUiViewTemplate", &P::WorkerEntityUiViewTemplate)
            .Field("DynamiteEntityUiView", &P::DynamiteEntityUiView)
            .Field("ResourceEntityUiView", &P::ResourceEntityUiView)
            .Field("GateEntityUiView", &P::GateEntityUiView)
            .Field("PortalEntityUiView", &P::PortalEntityUiView)
            .Field("CannonEntityUiView", &P::CannonEntityUiView)
            .Field("ShaftEntityUiView", &P::ShaftEntityUiView)
            .Field("SmithyEntityUiView", &P::SmithyEntityUiView)
            .Field("MirroredShaftEntityView", &P::MirroredShaftEntityView);
    }
};

}  // namespace tobrins::field::view

TOBRINS_REFLECT_EXTERN(tobrins::field::view::EntityUIViewProvider)
