#include "ui/window/rewards/ItemQueueRewardWindow.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace tobrins::ui::window::rewards {

ItemQueueRewardWindow::ItemQueueRewardWindow(const ItemQueueRewardWindow& other)
    : platform::engine::Behaviour(other) {}

ItemQueueRewardWindow::~ItemQueueRewardWindow() = default;

std::unique_ptr<platform::engine::Behaviour> ItemQueueRewardWindow::Clone() const {
    return std::unique_ptr<ItemQueueRewardWindow>(new ItemQueueRewardWindow(*this));
}

ItemQueueRewardWindow& ItemQueueRewardWindow::Build(platform::engine::GameObject& parent) {
    return parent.CreateChild("ItemQueueRewardWindow").AddComponent<ItemQueueRewardWindow>();
}

void ItemQueueRewardWindow::Awake() {}
void ItemQueueRewardWindow::OnDestroy() {}

platform::task::Task<> ItemQueueRewardWindow::Show(
    std::vector<std::weak_ptr<platform::engine::GameObject>> items) {
    (void)items;
    return platform::task::Task<>::FromResult();
}

}  // namespace tobrins::ui::window::rewards
