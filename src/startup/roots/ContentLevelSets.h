#pragma once

#include "field/ILevelSetSource.h"

namespace tobrins::state {
class AddressablesService;
class BalanceVersionService;
}  // namespace tobrins::state

namespace tobrins::startup {

// The level sets of the content service's version pack, and the balance version service's
// latest version, for the level catalogue.
class ContentLevelSets final : public field::ILevelSetSource {
public:
    ContentLevelSets(const state::AddressablesService& content,
                     const state::BalanceVersionService& balanceVersions)
        : content_(content), balanceVersions_(balanceVersions) {}

    std::string LatestVersion() const override;
    std::shared_ptr<const config::LevelDataProvider> MainLevelSet(std::string_view version) const override;
    std::shared_ptr<const common::EventLevelDataProvider> EventLevelSet(
        std::string_view version) const override;
    common::EventType CurrentEventType() const override;

private:
    const state::AddressablesService& content_;
    const state::BalanceVersionService& balanceVersions_;
};

}  // namespace tobrins::startup
