#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "field/LevelData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "userdata/IUserDataProxy.h"

namespace tobrins::meta::surprise {
class SurpriseService;
}

namespace tobrins::field {

class Field;
class FilledEntity;
class Portal;

// Draws the rewards of a surprise level once, the first time its portal starts to fill, and keeps
// them in the level record, so a restart shows the same boxes.
class SurpriseRewardsActivationService {
public:
    SurpriseRewardsActivationService(Field& field, userdata::IUserDataProxy<LevelData>& level,
                                     meta::surprise::SurpriseService& surprise);
    ~SurpriseRewardsActivationService();
    SurpriseRewardsActivationService(const SurpriseRewardsActivationService&) = delete;
    SurpriseRewardsActivationService& operator=(const SurpriseRewardsActivationService&) = delete;

    void Initialize();
    void Dispose();

private:
    void OnPortalAdded(const std::shared_ptr<Portal>& portal);
    void OnPortalRemoved(const std::shared_ptr<Portal>& portal);
    void PortalFillRatioChanged(FilledEntity& portal);
    void SelectSurpriseRewards();
    void StopListening(FilledEntity& portal);

    Field& field_;
    userdata::IUserDataProxy<LevelData>& level_;
    meta::surprise::SurpriseService& surprise_;
    // The portals listened to, with the token of each one's listener.
    std::unordered_map<const FilledEntity*,
                       std::pair<std::weak_ptr<Portal>, platform::reactive::Event<FilledEntity&>::Token>>
        listeners_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::field
