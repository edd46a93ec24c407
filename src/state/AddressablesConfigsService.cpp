/*
 * Answers questions about balance versions from the loaded pack, with an empty string or false
 * while there is no pack, and holds the single instantiation of its base template.
 */
#include "state/AddressablesConfigsService.h"

namespace tobrins::common {
template class AddressablesServiceBase<state::ConfigsVersionsPack>;
}  // namespace tobrins::common

namespace tobrins::state {

AddressablesConfigsService::AddressablesConfigsService() = default;
AddressablesConfigsService::~AddressablesConfigsService() = default;

std::string AddressablesConfigsService::Latest() const {
    return Pack() == nullptr ? std::string() : Pack()->Latest;
}

bool AddressablesConfigsService::TryGetVersionConfigs(
    std::string_view version, const state::FullVersionConfigProvider*& provider) const {
    provider = nullptr;
    if (Pack() == nullptr) {
        return false;
    }
    const auto found = Pack()->VersionConfigs.find(std::string(version));
    if (found == Pack()->VersionConfigs.end() || !found->second) {
        return false;
    }
    // The caller gets a bare pointer without ownership, so it must not outlive the pack's entry.
    provider = found->second.Get().get();
    return true;
}

}  // namespace tobrins::state
