/*
 * Assembles the shop popup's object tree and drives its visible parts. Build lays out the fixed
 * pieces and a hidden group template; SetShopItemsValue copies that template per group and stacks
 * the copies by their height. Clicks climb from slot to group to this provider's subjects, which
 * the popup's controller listens to. Parts are found by their path under the owner at the time of
 * use, so a name changed in Build must change in the lookups too.
 */
#include "ui/popup/jettonsshop/JettonsShopPopupProvider.h"
#include "ui/popup/jettonsshop/JettonsShopText.h"

#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/jettonsshop/JettonsShopExtraRewardView.h"
#include "ui/popup/jettonsshop/JettonsShopGroup.h"
#include "ui/popup/panels/ResourceMovementAnimation.h"
#include "ui/window/minigames/MiniGameJettonsSection.h"

namespace tobrins::ui::popup::jettonsshop {
namespace {

using platform::engine::GameObject;

// From the top of the content: the title row, the jettons strip, then the groups; the bar keeps
// to the bottom.
constexpr float JettonsShopTitleRow = 110.0f;
constexpr float JettonsShopSectionHeight = 400.0f;
constexpr float JettonsShopBarHeight = 200.0f;
constexpr float JettonsShopGroupGap = 10.0f;

}  // namespace

void JettonsShopPopupProvider::Build(GameObject& root) {
    GameObject& content = BuildFrame(root, 0.9f);
    GameObject& title = common::parts::ChildAt(content, "Title", {0.5f, 1.0f},
                                               {0.0f, -JettonsShopTitleRow / 2.0f}, {600.0f, 80.0f});
    JettonsShopText(title).SetNewToken(TitleToken);
    GameObject& info = common::parts::ChildAt(content, "InfoButton", {0.0f, 1.0f},
                                              {70.0f, -JettonsShopTitleRow / 2.0f}, {72.0f, 72.0f});
    auto& infoImage = info.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(infoImage, "marker_icon_exclamation");
    info.AddComponent<platform::ui::Button>().SetTargetGraphic(&infoImage);

    window::minigames::MiniGameJettonsSection::Build(content);
    // The child is found by name and dereferenced at once, so the section's Build must have
    // created "JettonsSection" under the content before this line.
    auto& section = platform::ui::RectTransform::Of(*content.FindChild("JettonsSection"));
    section.SetAnchoredPosition({0.0f, -JettonsShopTitleRow});
    // The shop sells nothing for a crate: the section's crate price stays hidden here.
    if (GameObject* cost = content.FindChild("JettonsSection/Cost")) {
        cost->SetActive(false);
    }

    GameObject& groups = content.CreateChild("Groups");
    auto& groupsRect = platform::ui::RectTransform::Of(groups);
    groupsRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    groupsRect.SetPivot({0.5f, 1.0f});
    // The anchors stretch the area over the content, so a negative size is what gets cut off: 110
    // + 400 + 200 + 40 = 750 units of height. Its top lies 110 + 400 + 30 = 540 below the
    // content's top, which leaves 210 units at the bottom for the bar.
    groupsRect.SetSizeDelta(
        {0.0f, -(JettonsShopTitleRow + JettonsShopSectionHeight + JettonsShopBarHeight + 40.0f)});
    groupsRect.SetAnchoredPosition({0.0f, -(JettonsShopTitleRow + JettonsShopSectionHeight + 30.0f)});

    JettonsShopExtraRewardView::Build(content, "ExtraReward");
    auto& bar = platform::ui::RectTransform::Of(*content.FindChild("ExtraReward"));
    bar.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    bar.SetAnchoredPosition({0.0f, JettonsShopBarHeight / 2.0f + 20.0f});
    // As a child of the bar the landing point moves along with it. PlayAnimation looks it up by
    // this path and skips the flight without it.
    common::parts::Child(*content.FindChild("ExtraReward"), "FlightTarget", {-470.0f, 0.0f}, {10.0f, 10.0f});

    panels::ResourceMovementAnimation::Build(content, "JettonsFlight");

    GameObject& templates = content.CreateChild("Templates");
    JettonsShopGroup::Build(templates, "Group");
    // Keeps the template out of sight; it still serves as the source for Instantiate, and the
    // copies are switched on after they are placed under "Groups".
    templates.SetActive(false);
    root.AddComponent<JettonsShopPopupProvider>();
}

void JettonsShopPopupProvider::SetShopItemsValue(const JettonsShopItemsViewData& value) {
    items_ = value;
    GameObject* groups = Owner().FindChild("Content/Groups");
    GameObject* groupTemplate = Owner().FindChild("Content/Templates/Group");
    if (groups == nullptr || groupTemplate == nullptr) {
        return;
    }
    for (GameObject* child : groups->Children()) {
        platform::engine::Destroy(*child);
    }
    // Distance from the area's top to the next group's top edge, kept positive and negated when
    // placing.
    float top = 0.0f;
    for (std::size_t index = 0; index < value.Groups.size(); ++index) {
        GameObject* placed = platform::engine::Instantiate(*groupTemplate, *groups);
        if (placed == nullptr) {
            continue;
        }
        placed->SetName("Group" + std::to_string(index));
        placed->SetActive(true);
        auto& rect = platform::ui::RectTransform::Of(*placed);
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetAnchoredPosition({0.0f, -top});
        auto* group = placed->GetComponent<JettonsShopGroup>();
        if (group == nullptr) {
            continue;
        }
        group->SetValue(value.Groups[index]);
        // The height is known once SetValue has sized the group, so this must follow it. An
        // untitled group of 4 slots is 800 high, which puts the next group at 800 + 10 = 810. A
        // group that was skipped above adds nothing and leaves no gap.
        top += rect.SizeDelta().y + JettonsShopGroupGap;
        // Passes the group's clicks on to the popup's subjects, which outlive the group views; the
        // subscriptions themselves belong to the group's object.
        group->SlotClicked()
            .Subscribe([this](const JettonsShopClickEvent& click) { slotClicked_.OnNext(click); })
            .AddTo(placed->Disposables());
        group->InfoButtonClicked()
            .Subscribe([this](const std::string& chest) { infoClicked_.OnNext(chest); })
            .AddTo(placed->Disposables());
    }
}

platform::reactive::Observable<platform::reactive::Unit> JettonsShopPopupProvider::PopupInfoButtonClicked()
    const {
    auto* button = common::parts::ComponentAt<platform::ui::Button>(Owner(), "Content/InfoButton").Get();
    // Without the button the caller gets a default observable, so it can subscribe without a check
    // of its own.
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

window::minigames::MiniGameJettonsSection* JettonsShopPopupProvider::JettonsSection() const {
    return common::parts::ComponentAt<window::minigames::MiniGameJettonsSection>(Owner(),
                                                                                 "Content/JettonsSection")
        .Get();
}

JettonsShopExtraRewardView* JettonsShopPopupProvider::ExtraReward() const {
    return common::parts::ComponentAt<JettonsShopExtraRewardView>(Owner(), "Content/ExtraReward").Get();
}

platform::task::Task<> JettonsShopPopupProvider::PlayAnimation(platform::engine::Vector3 start,
                                                               std::int32_t jettons) {
    // Taken before the first wait, while the popup is known to exist; the token stays usable after
    // the popup is destroyed.
    const platform::task::CancellationToken token = GetCancellationTokenOnDestroy();
    auto* flight =
        common::parts::ComponentAt<panels::ResourceMovementAnimation>(Owner(), "Content/JettonsFlight").Get();
    GameObject* target = Owner().FindChild("Content/ExtraReward/FlightTarget");
    // The flight is decoration: if its label or target is missing, the bar still plays its part.
    if (flight != nullptr && target != nullptr) {
        co_await flight->PlayResourceMovementAnimation(FlightState, jettons, start,
                                                       target->GetTransform().Position());
    }
    // The flight is not given the token, so a popup closed meanwhile is noticed here, before
    // ExtraReward reaches for the owner again. The exception goes to the awaiting caller.
    token.ThrowIfCancellationRequested();
    if (JettonsShopExtraRewardView* bar = ExtraReward()) {
        co_await bar->PlayJettonsAnimation(token);
    }
}

}  // namespace tobrins::ui::popup::jettonsshop
