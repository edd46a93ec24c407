#include "ui/window/chest/ChestRewardWindow.h"

#include <cmath>
#include <string>

#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/reactive/Unit.h"
#include "platform/task/FirstValueAsync.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::window::chest {

using platform::engine::GameObject;

ChestRewardWindow::ChestRewardWindow(const ChestRewardWindow& other) : platform::engine::Behaviour(other) {}

ChestRewardWindow::~ChestRewardWindow() = default;

std::unique_ptr<platform::engine::Behaviour> ChestRewardWindow::Clone() const {
    return std::unique_ptr<ChestRewardWindow>(new ChestRewardWindow(*this));
}

ChestRewardWindow& ChestRewardWindow::Build(GameObject& parent) {
    GameObject& root = portrait::parts::Part(parent, "ChestRewardWindow", {0.0f, 0.0f}, {720.0f, 1280.0f});
    portrait::parts::Label(portrait::parts::Part(root, "Header", {0.0f, 400.0f}, {600.0f, 80.0f}),
                           "ChestRewardWindow_Header");
    portrait::parts::Part(root, "Items", {0.0f, 0.0f}, {600.0f, 400.0f});
    // Over everything else, so that a tap anywhere reaches it.
    auto& tap =
        portrait::parts::Picture(portrait::parts::Part(root, "TapButton", {0.0f, 0.0f}, {720.0f, 1280.0f}));
    tap.SetColor(platform::ui::Color::Clear());
    portrait::parts::ButtonOn(tap.Owner());
    return root.AddComponent<ChestRewardWindow>();
}

void ChestRewardWindow::Awake() {
    const platform::engine::ViewBinder binder(Owner(), "ChestRewardWindow");
    header_.Reset(&binder.Component<tobrins::common::UILocale>("Header"));
    items_ = binder.Child("Items").Weak();
    tapButton_.Reset(&binder.Component<platform::ui::Button>("TapButton"));
}

platform::task::Task<> ChestRewardWindow::NextTap() {
    platform::ui::Button* button = tapButton_.Get();
    if (button == nullptr) {
        // A window whose template lost its button would hold the player forever.
        co_return;
    }
    co_await platform::task::FirstValueAsync(button->OnClick(), GetCancellationTokenOnDestroy());
}

platform::task::Task<> ChestRewardWindow::Show(ViewData viewData) {
    if (tobrins::common::UILocale* header = header_.Get()) {
        header->SetParams({tobrins::common::LocaleArgument(viewData.ChestConfig.Id),
                           tobrins::common::LocaleArgument(viewData.MagicLevel),
                           tobrins::common::LocaleArgument(
                               static_cast<std::int32_t>(std::lround(viewData.ChestBonus * 100.0f)))});
    }
    co_await NextTap();
    GameObject* shown = nullptr;
    for (const auto* items : {&viewData.BaseItems, &viewData.BonusItems}) {
        for (const std::weak_ptr<GameObject>& handle : *items) {
            const std::shared_ptr<GameObject> item = handle.lock();
            if (item == nullptr) {
                continue;
            }
            if (shown != nullptr) {
                shown->SetActive(false);
            }
            if (GameObject* root = ItemsRoot()) {
                item->SetParent(root, false);
            }
            item->SetActive(true);
            shown = item.get();
            co_await NextTap();
        }
    }
    if (shown != nullptr) {
        shown->SetActive(false);
    }
}

}  // namespace tobrins::ui::window::chest
