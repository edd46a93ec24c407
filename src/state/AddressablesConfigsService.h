#pragma once

#include <string>
#include <string_view>

#include "common/AddressablesServiceBase.h"
#include "state/ConfigsVersionsPack.h"
#include "state/FullVersionConfigProvider.h"

namespace tobrins::common {
// The base is instantiated once, in the unit of the service below.
extern template class AddressablesServiceBase<state::ConfigsVersionsPack>;
}  // namespace tobrins::common

namespace tobrins::state {

// Loads the index of the balance configs, "ConfigsVersionsPack".
class AddressablesConfigsService final : public common::AddressablesServiceBase<state::ConfigsVersionsPack> {
public:
    AddressablesConfigsService();
    ~AddressablesConfigsService() override;

    std::string_view AssetName() const override { return "ConfigsVersionsPack"; }

    // The pack's newest balance version; empty without a pack.
    std::string Latest() const;

    // The providers of the balance version; false (and provider null) for an unknown version or
    // without a pack.
    bool TryGetVersionConfigs(std::string_view version,
                              const state::FullVersionConfigProvider*& provider) const;

protected:
    std::string_view ServiceName() const override { return "AddressablesConfigsService"; }
};

}  // namespace tobrins::state
