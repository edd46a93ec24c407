#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "balance/RewardFromRockInfoProvider.h"

namespace tobrins::balance {

// The rock rewards of the main game. Keys and crowns in rock are not part of it (an error); a crown
// that the main game's weights draw stays worth 0.
class MainRewardFromRockFillInfoProvider final : public RewardFromRockInfoProvider {
public:
    MainRewardFromRockFillInfoProvider(const config::SpecificConfigContainer& configs,
                                       userdata::UserDataContainer& userData,
                                       const IRewardFromRockFillFormulaInfo& formulaInfo,
                                       const ads::IAdsDoubleIncomeService& adsDoubleIncome,
                                       const IShaftWorkFacts& shaftWork, const IZonesFacts& zones,
                                       const RareItemsInfoProvider& rareItems,
                                       meta::chests::ChestContentInfoService& chestContents,
                                       const IHistoryWeightFormulaInfo& historyWeightFormulaInfo,
                                       userdata::GlobalUserDataContainer& globalUserData);

    // std::runtime_error "Unexpected resource in rock type." for a kind the main game does not have.
    std::shared_ptr<field::Resource> GetConcreteEntity(const field::ResourceInRock& resourceInRock) override;
    std::string GetChestId(const field::ChestInRock& chestInRock) override;
    std::shared_ptr<field::Entity> GetRandomEntity(const field::Rock& filledRock,
                                                   std::int64_t fillTime) override;

private:
    void FillRandomCrown(field::Crown& crown, const field::Rock& rock) override;
};

}  // namespace tobrins::balance
