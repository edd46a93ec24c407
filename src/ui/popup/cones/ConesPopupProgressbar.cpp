/*
 * Creates the bar's objects under a parent and redraws them from view data. Build gives the
 * children fixed names, and the other methods find them again by those names, so a name changed in
 * one place has to change in the other. UpdateState is the way in for a full redraw: the base
 * class goes first, then progress, reward, premium state and the timer. A child or component that
 * a lookup misses is skipped, and the rest is still drawn.
 */
#include "ui/popup/cones/ConesPopupProgressbar.h"

#include <string>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "meta/cones/ConesProgressbarViewData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/ProgressBarRewardView.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::popup::cones {

using meta::cones::ConesProgressbarViewData;

ConesPopupProgressbar& ConesPopupProgressbar::Build(platform::engine::GameObject& parent) {
    platform::engine::GameObject& root =
        common::parts::Child(parent, "Progressbar", {0.0f, 0.0f}, {860.0f, 200.0f});
    auto& background = common::parts::Child(root, "Background", {-60.0f, 20.0f}, {600.0f, 44.0f})
                           .AddComponent<platform::ui::Image>();
    // The background is only a picture, so it is kept out of pointer hits.
    background.SetRaycastTarget(false);
    common::ImageExtensions::SetSpriteByName(background, "ui.bar.background");
    auto& bar = common::parts::Child(root, "Progressbar", {-60.0f, 20.0f}, {600.0f, 44.0f})
                    .AddComponent<common::SlicedFilledImage>();
    // The fill has the same position and size as the background and is created after it, so the
    // two line up exactly.
    bar.SetSprite(window::gamehud::hudparts::NamedSprite("ui.bar.fill"));
    bar.SetFillAmount(0.0f);
    commonpopups::parts::Text(root, "AwardsProgress", 20.0f, 44.0f, std::string(ProgressKey));
    // The text helper is given only a vertical position, so the label is moved afterwards to the
    // centre of the bar at x -60.
    platform::ui::RectTransform::Of(*root.FindChild("AwardsProgress")).SetAnchoredPosition({-60.0f, 20.0f});
    commonpopups::parts::Text(root, "Timer", -45.0f, 44.0f, "SimpleText");
    platform::engine::GameObject& endState =
        common::parts::Child(root, "EndStateObject", {-60.0f, -45.0f}, {600.0f, 44.0f});
    endState.SetActive(false);
    // The end message shows with the end state only.
    commonpopups::parts::Text(endState, "EndStateMessage", 0.0f, 44.0f,
                              std::string(WithoutPremiumEndStateKey));
    common::ProgressBarRewardView::Build(root, "Reward");
    platform::ui::RectTransform::Of(*root.FindChild("Reward")).SetAnchoredPosition({320.0f, 10.0f});
    auto& help = common::parts::Child(root, "HelpButton", {-380.0f, 20.0f}, {64.0f, 64.0f});
    auto& helpImage = help.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(helpImage, "marker_icon_exclamation");
    help.AddComponent<platform::ui::Button>().SetTargetGraphic(&helpImage);
    // The component is added last, when all its named children already exist.
    return root.AddComponent<ConesPopupProgressbar>();
}

// A missing object or button gives a default-constructed stream, so the caller can subscribe
// without a null check.
platform::reactive::Observable<platform::reactive::Unit> ConesPopupProgressbar::HelpClicks() const {
    platform::engine::GameObject* help = Owner().FindChild("HelpButton");
    auto* button = help != nullptr ? help->GetComponent<platform::ui::Button>() : nullptr;
    return button != nullptr ? button->OnClick() : platform::reactive::Observable<platform::reactive::Unit>{};
}

void ConesPopupProgressbar::UpdateState(const ConesProgressbarViewData& data) {
    ConesProgressbarAbstract::UpdateState(data);
    SetProgress(data);
    SetReward(data);
    SetPremiumState(data);
    // The full redraw passes the line's end time; the tick in ConesRewardPopup::UpdateTimer calls
    // the same method with 0.
    UpdateTimer(data.EndTime);
}

void ConesPopupProgressbar::SetProgress(const ConesProgressbarViewData& data) {
    // True for a line without premium whose event is over. It matters while a reward is still
    // unclaimed before EndTime: the bar goes on showing progress and the end message appears with
    // it.
    const bool endFlag = data.WithoutPremium && !data.IsConesEventActive;
    common::SlicedFilledImage* bar = Progressbar();
    tobrins::common::UILocale* text = AwardsProgress();
    const auto endState = common::parts::ObjectAt(Owner(), "EndStateObject");
    // Progress is drawn while something is unclaimed, a next reward exists and the end time has
    // not passed. The end second itself still counts: with EndTime 1000 the bar runs at 1000 and
    // takes the end state at 1001.
    if (!data.AllClaimed && data.RewardViewData &&
        data.EndTime >= tobrins::common::ServerTime::CurrentUtc()) {
        // A segment of no width reads as reached.
        const float ratio = data.NextReward > 0
                                ? static_cast<float>(data.Current) / static_cast<float>(data.NextReward)
                                : 1.0f;
        // Current 30 with NextReward 120 fills a quarter of the bar; 150 with 120 gives 1.25,
        // which is handed on as it is and selects the claim text below.
        if (bar != nullptr) {
            bar->SetFillAmount(ratio);
        }
        if (text != nullptr) {
            if (ratio >= 1.0f) {
                text->SetNewToken(std::string(ClaimKey));
            } else {
                text->SetNewToken(std::string(ProgressKey));
                // The claim text is set without parameters; only the progress text gets the two
                // counts, current first.
                text->SetParams({data.Current, data.NextReward});
            }
        }
        common::parts::SetActive(endState, endFlag);
    } else {
        // The end state shows a full bar whatever the counts are, and its message object is
        // switched on without looking at endFlag.
        if (bar != nullptr) {
            bar->SetFillAmount(1.0f);
        }
        if (text != nullptr) {
            text->SetNewToken(std::string(EndState));
        }
        common::parts::SetActive(endState, true);
    }
    SetEndStateMessage(data);
}

// Picks the text by the first matching case: a line with premium, then everything claimed, then an
// event that is over. A line without premium that is still active with rewards left matches none,
// and the text stays as it was. SetProgress calls this in both of its branches, so the text is
// also chosen while the message is hidden.
void ConesPopupProgressbar::SetEndStateMessage(const ConesProgressbarViewData& data) {
    platform::engine::GameObject* message = Owner().FindChild("EndStateObject/EndStateMessage");
    auto* locale = message != nullptr ? message->GetComponent<tobrins::common::UILocale>() : nullptr;
    if (locale == nullptr) {
        return;
    }
    if (!data.WithoutPremium) {
        locale->SetNewToken(std::string(AllRewardsOpen));
    } else if (data.AllClaimed) {
        locale->SetNewToken(std::string(WithoutPremiumAllClaimedKey));
    } else if (!data.IsConesEventActive) {
        locale->SetNewToken(std::string(WithoutPremiumEndStateKey));
    }
}

void ConesPopupProgressbar::SetReward(const ConesProgressbarViewData& data) {
    // Without reward data the picture drawn last stays in place.
    if (!data.RewardViewData) {
        return;
    }
    platform::engine::GameObject* rewardObject = Owner().FindChild("Reward");
    auto* reward =
        rewardObject != nullptr ? rewardObject->GetComponent<common::ProgressBarRewardView>() : nullptr;
    if (reward == nullptr) {
        return;
    }
    // A chest is drawn as a model chosen by its chest type, any other reward as a sprite; both get
    // the count.
    if (data.RewardViewData->RewardType == config::UniversalRewardType::Chest) {
        reward->SetThirdDModel(data.RewardViewData->ChestType, data.RewardViewData->RewardCount);
    } else {
        reward->SetSprite(data.RewardViewData->RewardImage, data.RewardViewData->RewardCount);
    }
}

// The bar draws nothing for the premium state; in the reward popup the banner receives the premium
// data instead.
void ConesPopupProgressbar::SetPremiumState(const ConesProgressbarViewData& /*data*/) {}

}  // namespace tobrins::ui::popup::cones
