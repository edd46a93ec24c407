#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::balance {
class ConesFormulaInfo;
}
namespace tobrins::field {
class ConesOnField;
class ConesSpawnService;
class ConesTimersManager;
}  // namespace tobrins::field
namespace tobrins::field::view {
class ConeSpawnViews;
}
namespace tobrins::meta::cones {
class ConesRewardsManager;
class ConesUiService;
class EventsTimerForConesGenerator;
}  // namespace tobrins::meta::cones
namespace tobrins::ui::popup::cones {
class ConesPopups;
}

namespace tobrins::startup {

class GameContext;

// The cones of the main game: the gaps of the lines, the line manager, the drops of the mining
// tobrins and the cones' views and popups.
class ConesModule final {
public:
    explicit ConesModule(GameContext& ctx);
    ~ConesModule();
    ConesModule(const ConesModule&) = delete;
    ConesModule& operator=(const ConesModule&) = delete;

    // The gaps and the manager: after the level's services, before the field's drop handling, which
    // pays collected cones through the line.
    void BindConesModel();
    // The drops, their timers, the view data and the popups: after the purchases, before the HUD's
    // clicks are routed.
    void BindConesViews();
    // Start-up, in this order: the drop timers, the gaps, the manager (not awaited), the view data.
    void InitializeCones();
    void DisposeCones();
    // Every cones service, in the reverse of its construction.
    void ReleaseCones();

    meta::cones::EventsTimerForConesGenerator& EventsTimerForConesGenerator() const {
        return SceneService(eventsTimerForConesGenerator_, "EventsTimerForConesGenerator");
    }
    meta::cones::ConesRewardsManager& ConesRewardsManager() const {
        return SceneService(conesRewardsManager_, "ConesRewardsManager");
    }
    balance::ConesFormulaInfo& ConesFormulaInfo() const {
        return SceneService(conesFormulaInfo_, "ConesFormulaInfo");
    }
    field::ConesSpawnService& ConesSpawnService() const {
        return SceneService(conesSpawnService_, "ConesSpawnService");
    }
    field::ConesTimersManager& ConesTimersManager() const {
        return SceneService(conesTimersManager_, "ConesTimersManager");
    }
    meta::cones::ConesUiService& ConesUiService() const {
        return SceneService(conesUiService_, "ConesUiService");
    }
    // What is built so far (none before, and after the release).
    meta::cones::ConesUiService* FindConesUiService() const { return conesUiService_.get(); }

private:
    GameContext& ctx_;

    std::unique_ptr<meta::cones::EventsTimerForConesGenerator> eventsTimerForConesGenerator_;
    std::unique_ptr<field::ConesOnField> conesOnField_;
    std::unique_ptr<meta::cones::ConesRewardsManager> conesRewardsManager_;
    std::unique_ptr<balance::ConesFormulaInfo> conesFormulaInfo_;
    std::unique_ptr<field::view::ConeSpawnViews> coneSpawnViews_;
    std::unique_ptr<field::ConesSpawnService> conesSpawnService_;
    std::unique_ptr<field::ConesTimersManager> conesTimersManager_;
    std::unique_ptr<ui::popup::cones::ConesPopups> conesPopups_;
    std::unique_ptr<meta::cones::ConesUiService> conesUiService_;
};

}  // namespace tobrins::startup
