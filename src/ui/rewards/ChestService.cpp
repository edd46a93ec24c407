#include "ui/rewards/ChestService.h"

#include <stdexcept>
#include <utility>

#include "config/ChestConfigExtensions.h"
#include "config/ChestsConfig.h"
#include "platform/engine/GameObject.h"

namespace tobrins::ui::rewards {

ChestService::ChestService(Services services) : services_(std::move(services)) {}

ChestService::~ChestService() = default;

void ChestService::AddResourcesAndShowPopup(const std::string& chestId, ::tobrins::common::ChestSource source,
                                            const std::optional<config::ChestRewards>& rewards) {
    AddResourcesAndShowPopupAsync(chestId, source, rewards).Forget();
}

ChestService::ViewData ChestService::AddResources(const std::string& id,
                                                  ::tobrins::common::ChestSource source,
                                                  const std::optional<config::ChestRewards>& rewards) {
    (void)source;
    (void)rewards;
    return MakeViewData(GetChest(id), {}, {});
}

platform::task::Task<> ChestService::AddResourcesAndShowPopupAsync(
    const std::string& id, ::tobrins::common::ChestSource source,
    const std::optional<config::ChestRewards>& rewards) {
    return ShowOpenChestPopup(AddResources(id, source, rewards));
}

platform::task::Task<> ChestService::ShowOpenChestPopup(ViewData viewData) {
    (void)viewData;
    return platform::task::Task<>::FromResult();
}

void ChestService::ShowOpenChestPopups(std::vector<ViewData> viewsData) {
    (void)viewsData;
}

platform::task::Task<> ChestService::ShowOpenChestPopupsAsync(std::vector<ViewData> viewsData) {
    (void)viewsData;
    return platform::task::Task<>::FromResult();
}

ChestService::ViewData ChestService::CreateItems(const std::string& id,
                                                 const std::optional<config::ChestRewards>& rewards) {
    (void)rewards;
    return MakeViewData(GetChest(id), {}, {});
}

std::vector<popup::rewards::RewardItem> ChestService::DescribeItems(
    const config::ChestRewardsBase& part) const {
    (void)part;
    return {};
}

const config::ChestConfig& ChestService::GetChest(const std::string& id) const {
    const config::ChestConfig* chest =
        services_.Chests != nullptr ? config::ChestConfigExtensions::Get(*services_.Chests, id) : nullptr;
    if (chest == nullptr) {
        throw std::invalid_argument("Chests> no chest \"" + id + "\" in the mode's chests");
    }
    return *chest;
}

void ChestService::Grant(const config::ChestRewardsBase& part, const std::string& id,
                         ::tobrins::common::ChestSource source) {
    (void)part;
    (void)id;
    (void)source;
}

std::vector<std::weak_ptr<platform::engine::GameObject>> ChestService::MakeViews(
    const config::ChestRewardsBase& part) const {
    (void)part;
    return {};
}

ChestService::ViewData ChestService::MakeViewData(
    const config::ChestConfig& chest, std::vector<std::weak_ptr<platform::engine::GameObject>> baseItems,
    std::vector<std::weak_ptr<platform::engine::GameObject>> bonusItems) const {
    ViewData data;
    data.ChestConfig = chest;
    data.BaseItems = std::move(baseItems);
    data.BonusItems = std::move(bonusItems);
    return data;
}

}  // namespace tobrins::ui::rewards
