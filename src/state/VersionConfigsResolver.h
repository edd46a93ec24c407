#pragma once

#include <string>
#include <string_view>

namespace tobrins::state {

class AddressablesService;
class FullVersionConfigProvider;

// Finds the providers of a player's balance version for the mode and event containers.
class VersionConfigsResolver {
public:
    // The providers of the version. A version the pack does not know (removed from the pack, or
    // never set) is logged as an error beginning with `missingText` and the pack's latest version
    // is used in its place, so a player is never left without configs; nullptr only when the pack
    // has no version to offer at all.
    static const FullVersionConfigProvider* Resolve(const state::AddressablesService& addressables,
                                                    const std::string& version, std::string_view missingText);
};

}  // namespace tobrins::state
