/*
 * Carries one switch and two lists that block content updates; IsUpdateDisabled reports an update
 * as blocked as soon as one of the three applies. Describe covers those three members, while the
 * flags behind the virtual accessors are set from outside.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>
#include <vector>

#include "config/IOverridingLocalConfig.h"
#include "config/IRemoteConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// Which remote content updates the game must not load.
class AddressablesRemoteConfig : public IRemoteConfig, public IOverridingLocalConfig {
public:
    static constexpr const char* Name = "addressables_remote_config";

    // True blocks every update, whatever the lists hold. With the defaults, false and two empty
    // lists, nothing is blocked.
    bool DisableRemotesLoading = false;
    std::vector<std::string> DisabledVersions;
    std::vector<std::string> DisabledUpdates;

    std::string RemoteName() const override { return Name; }

    // Exact, case-sensitive matches.
    bool IsUpdateDisabled(std::string_view version, std::string_view updateName) const;

    // These flags are stored and returned as they are; IsUpdateDisabled does not consult them.
    bool IsNotDefaultValue() const override { return isNotDefaultValue_; }
    void SetIsNotDefaultValue(bool value) override { isNotDefaultValue_ = value; }
    bool IsContainsOnServer() const override { return isContainsOnServer_; }
    void SetIsContainsOnServer(bool value) override { isContainsOnServer_ = value; }
    bool IsCorrect() const override { return isCorrect_; }
    void SetIsCorrect(bool value) override { isCorrect_ = value; }

    // The flags are the container's bookkeeping, never part of the document.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AddressablesRemoteConfig>& type) {
        // The keys differ from the member names: DisabledVersions is read from
        // "versionsToDisable". Renaming a member leaves documents valid, changing a key does not.
        type.Name("AddressablesRemoteConfig")
            .Field("DisableRemotesLoading", &AddressablesRemoteConfig::DisableRemotesLoading,
                   "disableRemotesLoading")
            .Field("DisabledVersions", &AddressablesRemoteConfig::DisabledVersions, "versionsToDisable")
            .Field("DisabledUpdates", &AddressablesRemoteConfig::DisabledUpdates, "updateNameToDisable");
    }

private:
    bool isNotDefaultValue_ = false;
    bool isContainsOnServer_ = true;
    bool isCorrect_ = true;
};

}  // namespace tobrins::config

// Goes with the TOBRINS_REFLECT_INSTANTIATE in AddressablesRemoteConfig.cpp; both name the same
// type.
TOBRINS_REFLECT_EXTERN(tobrins::config::AddressablesRemoteConfig)
