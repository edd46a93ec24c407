#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tutorial/graph/TutorialChecker.h"
#include "tutorial/nodes/checkers/CanGoToNextLevelCheckerData.h"
#include "tutorial/nodes/checkers/MissingTargetLog.h"
#include "tutorial/nodes/checkers/PortalAccessCheckerData.h"
#include "tutorial/nodes/checkers/PortalActivationCheckerData.h"
#include "tutorial/nodes/checkers/PortalOpenCheckerData.h"

namespace tobrins::field {
class Field;
class PathfindingInfoService;
class Portal;
class Shaft;
}  // namespace tobrins::field
namespace tobrins::platform::reactive {
template <typename T>
class ReadOnlyReactiveProperty;
}

namespace tobrins::tutorial {

// Passes while some cell in front of the portal (the row below it) is connected to the cannon's
// cell. A field without a portal or a cannon fails, with one log line per activation.
class PortalAccessChecker final : public TutorialChecker<PortalAccessCheckerData> {
public:
    PortalAccessChecker(std::shared_ptr<const PortalAccessCheckerData> data, const field::Field& field,
                        const field::PathfindingInfoService& pathfinding);

    bool Check() override;
    void Initialize() override { missing_.Reset(); }

private:
    const field::Field& field_;
    const field::PathfindingInfoService& pathfinding_;
    MissingTargetLog missing_;
};

// Passes while the portal's activation sequence (its cut-scene and rewards) runs.
class PortalActivationChecker final : public TutorialChecker<PortalActivationCheckerData> {
public:
    PortalActivationChecker(std::shared_ptr<const PortalActivationCheckerData> data,
                            const platform::reactive::ReadOnlyReactiveProperty<bool>& isActivationActive);

    bool Check() override;

private:
    const platform::reactive::ReadOnlyReactiveProperty<bool>& isActivationActive_;
};

// Passes while the field's first portal is filled. The portal is looked up on each check until one
// is found and then kept for the life of the checker.
class PortalOpenChecker final : public TutorialChecker<PortalOpenCheckerData> {
public:
    PortalOpenChecker(std::shared_ptr<const PortalOpenCheckerData> data, const field::Field& field);

    bool Check() override;

private:
    const field::Field& field_;
    std::shared_ptr<field::Portal> portal_;
};

// Passes once the portal is filled and every shaft but the smithy is active. Within one activation
// the portal, the list of shafts and the result, once reached, are kept: shafts added later are not
// seen, and a shaft that stops afterwards does not take the pass back.
class CanGoToNextLevelChecker final : public TutorialChecker<CanGoToNextLevelCheckerData> {
public:
    CanGoToNextLevelChecker(std::shared_ptr<const CanGoToNextLevelCheckerData> data,
                            const field::Field& field);

    bool Check() override;
    void Initialize() override;

private:
    const field::Field& field_;
    std::shared_ptr<field::Portal> portal_;
    std::optional<std::vector<std::shared_ptr<field::Shaft>>> shafts_;
    bool allShaftsActive_ = false;
};

}  // namespace tobrins::tutorial
