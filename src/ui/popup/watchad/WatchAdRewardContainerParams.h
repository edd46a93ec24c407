#pragma once

#include <map>
#include <memory>

#include "config/WorkerModelType.h"
#include "platform/engine/ViewTemplate.h"
#include "ui/window/rewards/ChestOpenPortraitViewTemplate.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::config {
class WorkersAbTestService;
}

namespace tobrins::ui::popup::watchad {

// What the reward picture of the watch-ad popup is drawn with: the look the tobrins have, the
// world view template of each look, and the portrait item that shows a resource.
struct WatchAdRewardContainerParams {
    using WorkersMapping = std::map<config::WorkerModelType, platform::engine::ViewTemplate>;

    const config::WorkersAbTestService* WorkersAbTestService = nullptr;
    WorkersMapping Workers;
    ui::window::rewards::ChestOpenPortraitViewTemplate PortraitTemplate;
    std::shared_ptr<const tobrins::common::ISpriteProvider> PortraitSprites;
};

}  // namespace tobrins::ui::popup::watchad
