#include "ui/window/chest/ChestRewardWindow.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "ui/common/ChestThirdDRender.h"
#include "ui/window/portrait/PortraitViewParts.h"
#include "ui/window/rewards/BonusRewardSummaryView.h"

namespace tobrins::ui::window::chest {

using platform::engine::GameObject;

ChestRewardWindow::ChestRewardWindow(const ChestRewardWindow& other) : platform::engine::Behaviour(other) {}

ChestRewardWindow::~ChestRewardWindow() = default;

std::unique_ptr<platform::engine::Behaviour> ChestRewardWindow::Clone() const {
    return std::unique_ptr<ChestRewardWindow>(new ChestRewardWindow(*this));
}

ChestRewardWindow& ChestRewardWindow::Build(GameObject& parent) {
    GameObject& root = portrait::parts::Part(parent, "ChestRewardWindow", {0.0f, 0.0f}, {720.0f, 1280.0f});
    auto& tap = portrait::parts::Picture(
        portrait::parts::Part(root, "FullscreenButton", {0.0f, 0.0f}, {720.0f, 1280.0f}));
    tap.SetColor(platform::ui::Color::Clear());
    portrait::parts::ButtonOn(tap.Owner());
    return root.AddComponent<ChestRewardWindow>();
}

void ChestRewardWindow::Awake() {
    const platform::engine::ViewBinder binder(Owner(), "ChestRewardWindow");
    fullscreenButton_.Reset(&binder.Component<platform::ui::Button>("FullscreenButton"));
}

void ChestRewardWindow::OnDestroy() {}

platform::task::Task<> ChestRewardWindow::NextTap() {
    platform::ui::Button* button = fullscreenButton_.Get();
    if (button == nullptr) {
        co_return;
    }
    co_await platform::task::FirstValueAsync(button->OnClick(), GetCancellationTokenOnDestroy());
}

void ChestRewardWindow::SetRemaining(std::int32_t remaining) {
    (void)remaining;
}

platform::task::Task<> ChestRewardWindow::Show(ViewData viewData) {
    co_await NextTap();
    for (const auto* items : {&viewData.BaseItems, &viewData.BonusItems}) {
        for (const std::weak_ptr<GameObject>& handle : *items) {
            if (handle.lock() != nullptr) {
                co_await NextTap();
            }
        }
    }
}

}  // namespace tobrins::ui::window::chest
