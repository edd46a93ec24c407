/*
 * Carries the banner's audience as a remote configuration entry: a visibility mode plus a device
 * list that matters for one of the modes.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "config/BannerVisibilityType.h"
#include "config/IRemoteConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// Who sees the banner, as the remote configuration says.
class BannerRemoteConfig : public IRemoteConfig {
public:
    static constexpr const char* Name = "banner";

    // A newly made object starts at None with no devices, so the banner has no audience until a
    // document names one.
    BannerVisibilityType Visibility = BannerVisibilityType::None;
    // The devices that see it under SpecificDevices.
    std::vector<std::string> DeviceIds;

    std::string RemoteName() const override { return Name; }

    // As a template, the body is compiled only where it is instantiated.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BannerRemoteConfig>& type) {
        type.Name("BannerRemoteConfig")
            .Field("Visibility", &BannerRemoteConfig::Visibility, "visibility")
            .Field("DeviceIds", &BannerRemoteConfig::DeviceIds, "deviceIds");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::BannerRemoteConfig)
