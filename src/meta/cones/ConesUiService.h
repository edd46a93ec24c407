#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/ChestVisualType.h"
#include "config/ConesPremiumConfig.h"
#include "config/UniversalRewardType.h"
#include "meta/cones/ConesRewardState.h"
#include "meta/cones/ConesViewData.h"
#include "platform/task/Task.h"
#include "userdata/ConeResource.h"
#include "userdata/ConesUserData.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::config {
struct ConesConfig;
struct ConesRewardConfig;
}  // namespace tobrins::config
namespace tobrins::meta::rewards {
class IUniversalRewardEvaluator;
}

namespace tobrins::meta::cones {

class ConesRewardsManager;
class IConesPopups;

// The presentation service of the cones: turns the active line into view data for the HUD's bar and
// the cones popups, and opens those popups. It keeps nothing between calls.
class ConesUiService {
public:
    // What the service reads of the mode's configs and the store; the roots answer them.
    struct Reads {
        std::function<const config::ConesConfig&()> ConesConfig;
        std::function<const config::ConesPremiumConfigs&()> PremiumConfigs;
        // The look of the chest the id names (a replacement chest for an unknown id).
        std::function<common::ChestVisualType(const std::string& chestId)> ChestType;
        // The seconds of the time potion in the slot; none for an unknown slot.
        std::function<std::optional<std::int64_t>(const std::string& slotId)> PotionSeconds;
        // The sprite name of a reward kind's icon.
        std::function<std::string(config::UniversalRewardType)> IconName;
        // The store's price label of a product.
        std::function<std::string(const std::string& storeId)> Price;
    };

    // For the stand-in of a scene without cones: no view data, nothing opens.
    ConesUiService() = default;
    ConesUiService(ConesRewardsManager& manager, userdata::IUserDataProxy<userdata::ConesUserData>& conesData,
                   userdata::IUserDataProxy<userdata::ConeResource>& cones,
                   const rewards::IUniversalRewardEvaluator& rewards, Reads reads);
    ConesUiService(const ConesUiService&) = delete;
    ConesUiService& operator=(const ConesUiService&) = delete;
    virtual ~ConesUiService();

    // The popups are the interface's and are built after this service.
    void SetPopups(IConesPopups* popups) { popups_ = popups; }

    void Initialize() {}
    void Dispose() {}

    // The view data of the active line; false without an active line, without its config, or for a
    // premium line whose premium config is missing.
    virtual bool TryGetViewData(ConesViewData& data) const;

    // The HUD's cones button: after the line's end with rewards waiting, or once cones stop
    // dropping, claims what the held cones cover and restarts the line; otherwise opens the popup.
    virtual platform::task::Task<void> ShowRewardsPopup();
    virtual void ShowHelpPopup();
    virtual void ShowPremiumPopup();

private:
    ConesRewardViewData GetRewardViewData(const config::ConesRewardConfig& reward,
                                          const std::function<ConesRewardState(std::int32_t)>& stateOf,
                                          bool withPremium) const;

    ConesRewardsManager* manager_ = nullptr;
    userdata::IUserDataProxy<userdata::ConesUserData>* conesData_ = nullptr;
    userdata::IUserDataProxy<userdata::ConeResource>* cones_ = nullptr;
    const rewards::IUniversalRewardEvaluator* rewards_ = nullptr;
    Reads reads_;
    IConesPopups* popups_ = nullptr;
};

}  // namespace tobrins::meta::cones
