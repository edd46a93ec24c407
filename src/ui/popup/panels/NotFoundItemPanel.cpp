#include "ui/popup/panels/NotFoundItemPanel.h"

#include "common/UILocale.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/panels/PanelParts.h"

namespace tobrins::ui::popup::panels {

NotFoundItemPanel& NotFoundItemPanel::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {560.0f, 200.0f});
    platform::engine::GameObject& notFound =
        common::parts::Child(root, "NotFoundRoot", {0.0f, 0.0f}, {560.0f, 200.0f});
    platform::engine::GameObject& notFoundPanel =
        common::parts::Child(notFound, "NotFoundPanel", {0.0f, 0.0f}, {560.0f, 200.0f});
    common::parts::Child(notFoundPanel, "ScrollIcon", {0.0f, 0.0f}, {96.0f, 96.0f})
        .AddComponent<platform::ui::Image>();
    platform::engine::GameObject& locked =
        common::parts::Child(notFound, "LockedPanel", {0.0f, 0.0f}, {560.0f, 200.0f});
    parts::LocaleText(locked, "LevelLabel", 0.0f, 0.0f, "UnlockAtLevel");
    return root.AddComponent<NotFoundItemPanel>();
}

void NotFoundItemPanel::SetValue(const ViewData& value) {
    if (platform::engine::GameObject* root = Owner().FindChild("NotFoundRoot")) {
        // Found switches the root off and takes both panels with it. Locked leaves the root on
        // with only LockedPanel active, NotFound with only NotFoundPanel.
        root->SetActive(value.State != userdata::LockingState::Found);
    }
    if (platform::engine::GameObject* panel = Owner().FindChild("NotFoundRoot/NotFoundPanel")) {
        panel->SetActive(value.State == userdata::LockingState::NotFound);
    }
    if (platform::engine::GameObject* panel = Owner().FindChild("NotFoundRoot/LockedPanel")) {
        panel->SetActive(value.State == userdata::LockingState::Locked);
    }
    if (auto label = common::parts::ComponentAt<tobrins::common::UILocale>(
            Owner(), "NotFoundRoot/LockedPanel/LevelLabel")) {
        // UnlockLevel counts from zero and the label from one, so a level of 4 goes to the text as
        // 5.
        label->SetParams({value.UnlockLevel + 1});
    }
    // The icon is set in every state, hidden or not, so ScrollSprite is passed on even for a
    // locked item.
    if (auto icon = common::parts::ComponentAt<platform::ui::Image>(
            Owner(), "NotFoundRoot/NotFoundPanel/ScrollIcon")) {
        common::ImageExtensions::SetSpriteByName(*icon.Get(), value.ScrollSprite);
    }
}

}  // namespace tobrins::ui::popup::panels
