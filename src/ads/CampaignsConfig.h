#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "ads/IOverridingLocalConfig.h"
#include "config/IRemoteConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::ads {

// The install campaigns by campaign group. A local config that the remote configuration may
// replace; the flags say whether and why it did not.
class CampaignsConfig : public config::IRemoteConfig, public IOverridingLocalConfig {
public:
    static constexpr const char* Name = "campaigns_config";

    platform::json::OrderedMap<std::string, std::vector<std::string>> Groups;

    std::string RemoteName() const override { return Name; }

    bool IsNotDefaultValue() const override { return isNotDefaultValue_; }
    void SetIsNotDefaultValue(bool value) override { isNotDefaultValue_ = value; }
    bool IsContainsOnServer() const override { return isContainsOnServer_; }
    void SetIsContainsOnServer(bool value) override { isContainsOnServer_ = value; }
    bool IsCorrect() const override { return isCorrect_; }
    void SetIsCorrect(bool value) override { isCorrect_ = value; }

    // The flags are the container's bookkeeping, never part of the document.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CampaignsConfig>& type) {
        type.Name("CampaignsConfig").Field("Groups", &CampaignsConfig::Groups, "groups");
    }

private:
    bool isNotDefaultValue_ = false;
    bool isContainsOnServer_ = true;
    bool isCorrect_ = true;
};

}  // namespace tobrins::ads

TOBRINS_REFLECT_EXTERN(tobrins::ads::CampaignsConfig)
