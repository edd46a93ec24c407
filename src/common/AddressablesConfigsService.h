#pragma once

#include <string>
#include <string_view>

#include "common/AddressablesServiceBase.h"
#include "config/ConfigsVersionsPack.h"
#include "config/FullVersionConfigProvider.h"

namespace tobrins::common {

// The base is instantiated once, in this class's own unit.
extern template class AddressablesServiceBase<config::ConfigsVersionsPack>;

// Loads the index of the balance configs, "ConfigsVersionsPack".
class AddressablesConfigsService final : public AddressablesServiceBase<config::ConfigsVersionsPack> {
public:
    AddressablesConfigsService();
    ~AddressablesConfigsService() override;

    std::string_view AssetName() const override { return "ConfigsVersionsPack"; }

    // The pack's newest balance version; empty without a pack.
    std::string Latest() const;

    // The providers of the balance version; false (and provider null) for an unknown version or
    // without a pack.
    bool TryGetVersionConfigs(std::string_view version,
                              const config::FullVersionConfigProvider*& provider) const;

protected:
    std::string_view ServiceName() const override { return "AddressablesConfigsService"; }
};

}  // namespace tobrins::common
