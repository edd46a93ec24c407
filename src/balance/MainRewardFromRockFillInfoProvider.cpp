#include "balance/MainRewardFromRockFillInfoProvider.h"

#include <stdexcept>

namespace tobrins::balance {

MainRewardFromRockFillInfoProvider::MainRewardFromRockFillInfoProvider(
    const config::SpecificConfigContainer& configs, userdata::UserDataContainer& userData,
    const IRewardFromRockFillFormulaInfo& formulaInfo, const ads::IAdsDoubleIncomeService& adsDoubleIncome,
    const IShaftWorkFacts& shaftWork, const IZonesFacts& zones, const RareItemsInfoProvider& rareItems,
    meta::chests::ChestContentInfoService& chestContents,
    const IHistoryWeightFormulaInfo& historyWeightFormulaInfo,
    userdata::GlobalUserDataContainer& globalUserData)
    : RewardFromRockInfoProvider(configs, userData, formulaInfo, adsDoubleIncome, shaftWork, zones, rareItems,
                                 chestContents, historyWeightFormulaInfo, globalUserData) {}

std::shared_ptr<field::Resource> MainRewardFromRockFillInfoProvider::GetConcreteEntity(
    const field::ResourceInRock& resourceInRock) {
    std::shared_ptr<field::Resource> resource = CreateCommonConcreteEntity(resourceInRock);
    if (resource == nullptr) {
        throw std::runtime_error("Unexpected resource in rock type.");
    }
    return resource;
}

std::string MainRewardFromRockFillInfoProvider::GetChestId(const field::ChestInRock& chestInRock) {
    return GetCommonChestId(chestInRock);
}

std::shared_ptr<field::Entity> MainRewardFromRockFillInfoProvider::GetRandomEntity(
    const field::Rock& filledRock, std::int64_t fillTime) {
    return DrawRandomEntity(filledRock, fillTime, std::nullopt);
}

void MainRewardFromRockFillInfoProvider::FillRandomCrown(field::Crown&, const field::Rock&) {}

}  // namespace tobrins::balance
