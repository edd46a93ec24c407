/*
 * Builds and drives the level-up popup, which shows one card, rare item or legendary item first at
 * its old level and then at its new one. Build lays out named children, and PopupAwake finds them
 * again by those names. SetViewData stores the model, fills the texts and shows the old half;
 * StartAnimation then locks the close button and plays. The animation's streams call back to
 * switch to the new half and to unlock the button, so SetViewData has to come before
 * StartAnimation.
 */
#include "ui/popup/cardupgrade/UpgradeAnimatedPopupProvider.h"

#include <stdexcept>
#include <utility>

#include "common/ListExtensions.h"
#include "common/LocaleArgument.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Disposable.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/popup/cardupgrade/UpgradeAnimationController.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardProviderTemplate.h"
#include "ui/window/portrait/PortraitProvider.h"
#include "ui/window/portrait/PortraitProviderTemplate.h"
#include "userdata/ResourceBase.h"

namespace tobrins::ui::popup::cardupgrade {

using platform::engine::GameObject;

namespace upgrade_animated_popup_detail {

// Puts a view's instance under the content with the name PopupAwake searches for. The card and
// both portraits get the same position, 80 units up, because SetViewData leaves just one of them
// active. A template that yields no instance is skipped.
void PlaceView(const platform::engine::ViewTemplate& view, GameObject& content, const char* name) {
    if (GameObject* placed = view.Instantiate(content)) {
        placed->SetName(name);
        platform::ui::RectTransform::Of(*placed).SetAnchoredPosition({0.0f, 80.0f});
    }
}

// Gives null both for a missing child and for a child without the component, so callers need a
// single check.
template <typename T>
T* ComponentAt(GameObject& owner, const char* path) {
    GameObject* child = owner.FindChild(path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// The level of the pair that is set: the card's, else the rare item's, else the legendary item's.
std::pair<std::int32_t, std::int32_t> Levels(const UpgradeAnimatedPopupProvider::ViewModel& value) {
    // Both halves must be set for a pair to count: a new card without its previous one is passed
    // over, and the rare item is tried next.
    if (value.NewCard.has_value() && value.PrevCard.has_value()) {
        return {value.PrevCard->Level, value.NewCard->Level};
    }
    if (value.NewRareItem.has_value() && value.PrevRareItem.has_value()) {
        return {value.PrevRareItem->Level, value.NewRareItem->Level};
    }
    if (value.NewLegendaryItem.has_value() && value.PrevLegendaryItem.has_value()) {
        return {value.PrevLegendaryItem->Level, value.NewLegendaryItem->Level};
    }
    throw std::invalid_argument("Upgrade popup> the view model holds no card and no item");
}

}  // namespace upgrade_animated_popup_detail

void UpgradeAnimatedPopupProvider::Build(GameObject& root) {
    namespace detail = upgrade_animated_popup_detail;
    // The child names given below are also the paths in PopupAwake, under "Content/". Renaming one
    // here alone leaves its reference null, and that part is then silently not filled.
    GameObject& content = BuildFrame(root, 0.75f);
    commonpopups::parts::Text(content, "Header", 380.0f, 70.0f, CardHeaderToken);
    commonpopups::parts::Text(content, "PreviousLevelHeader", 300.0f, 40.0f, LevelArrowToken);
    commonpopups::parts::Text(content, "PreviousLevel", 260.0f, 40.0f, LevelToken);
    commonpopups::parts::Text(content, "NewLevelHeader", 300.0f, 40.0f, LevelArrowToken);
    commonpopups::parts::Text(content, "NewLevel", 220.0f, 40.0f, LevelToken);
    window::cards::CardProviderTemplate card;
    card.Key = "UpgradeAnimatedPopup.Card";
    detail::PlaceView(window::cards::CardProvider::MakeTemplate(card, nullptr), content, "Card");
    window::portrait::PortraitProviderTemplate rare;
    rare.Key = "UpgradeAnimatedPopup.RareItem";
    detail::PlaceView(window::portrait::PortraitProvider::MakeTemplate(rare, nullptr), content, "RareItem");
    window::portrait::PortraitProviderTemplate legendary;
    legendary.Key = "UpgradeAnimatedPopup.LegendaryItem";
    detail::PlaceView(window::portrait::PortraitProvider::MakeTemplate(legendary, nullptr), content,
                      "LegendaryItem");
    commonpopups::parts::Text(content, "ParameterName", -140.0f, 40.0f, DefaultParameterNameToken);
    commonpopups::parts::Text(content, "ParameterValue", -190.0f, 40.0f, ValueFormatToken);
    // The reward text sits in a root of its own so that the whole row can be switched off when
    // there is nothing to show.
    GameObject& rewardRoot = content.CreateChild("RewardRoot");
    platform::ui::RectTransform::Of(rewardRoot).SetSizeDelta({500.0f, 60.0f});
    platform::ui::RectTransform::Of(rewardRoot).SetAnchoredPosition({0.0f, -250.0f});
    GameObject& reward = rewardRoot.CreateChild("Reward");
    platform::ui::RectTransform::Of(reward).SetSizeDelta({500.0f, 60.0f});
    auto& rewardText = reward.AddComponent<platform::ui::Text>();
    rewardText.SetRichText(true);
    rewardText.SetRaycastTarget(false);
    // Added before the popup component, which looks for it on this same object in PopupAwake.
    root.AddComponent<UpgradeAnimationController>();
    root.AddComponent<UpgradeAnimatedPopupProvider>();
}

void UpgradeAnimatedPopupProvider::PopupAwake() {
    namespace detail = upgrade_animated_popup_detail;
    animation_.Reset(Owner().GetComponent<UpgradeAnimationController>());
    header_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/Header", ViewType));
    // Kept as a weak pointer to the object, since it is only switched on and off; its text is left
    // as Build set it.
    if (GameObject* previousHeader = Owner().FindChild("Content/PreviousLevelHeader")) {
        previousLevelHeader_ = previousHeader->Weak();
    }
    previousLevel_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/PreviousLevel", ViewType));
    newLevelHeader_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/NewLevelHeader", ViewType));
    newLevel_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/NewLevel", ViewType));
    card_.Reset(detail::ComponentAt<window::cards::CardProvider>(Owner(), "Content/Card"));
    rareItem_.Reset(detail::ComponentAt<window::portrait::PortraitProvider>(Owner(), "Content/RareItem"));
    legendaryItem_.Reset(
        detail::ComponentAt<window::portrait::PortraitProvider>(Owner(), "Content/LegendaryItem"));
    parameterName_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/ParameterName", ViewType));
    parameterValue_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/ParameterValue", ViewType));
    if (GameObject* rewardRoot = Owner().FindChild("Content/RewardRoot")) {
        rewardRoot_ = rewardRoot->Weak();
    }
    reward_.Reset(detail::ComponentAt<platform::ui::Text>(Owner(), "Content/RewardRoot/Reward"));
}

// Returns null once the object is gone or marked destroyed, as a destroyed object may still be
// held by someone else. The pointer is meant for use at once, not for keeping.
GameObject* UpgradeAnimatedPopupProvider::PreviousLevelHeaderRoot() const {
    const auto root = previousLevelHeader_.lock();
    return root != nullptr && !root->IsDestroyed() ? root.get() : nullptr;
}

GameObject* UpgradeAnimatedPopupProvider::RewardRoot() const {
    const auto root = rewardRoot_.lock();
    return root != nullptr && !root->IsDestroyed() ? root.get() : nullptr;
}

// Joins the rewards into one string through the shared list helper, with each resource named by
// its icon.
std::string UpgradeAnimatedPopupProvider::RewardsText(const ViewModel& value) {
    return tobrins::common::ListExtensions::ToRewardsView(
        value.Resources, [](const std::shared_ptr<const userdata::ResourceBase>& resource) {
            return std::string(resource->IconName());
        });
}

void UpgradeAnimatedPopupProvider::SetViewData(ViewModel value) {
    // Runs first because it throws on a model without a complete pair: the stored model and the
    // texts are then still untouched.
    const auto [previousLevel, newLevel] = upgrade_animated_popup_detail::Levels(value);
    value_ = std::move(value);
    // The argument has been moved from, so everything below reads the stored copy, which ShowData
    // also uses later.
    const ViewModel& data = *value_;
    if (header_.Get() != nullptr) {
        header_.Get()->SetNewToken(data.NewCard.has_value() ? CardHeaderToken : ItemHeaderToken);
    }
    // With PreviousLevelHidden, as for a magical card going from 0 to 1, the old level and its
    // header are switched off, and the new level's header takes the token without an arrow.
    if (auto* previous = previousLevel_.Get()) {
        previous->SetParams({tobrins::common::LocaleArgument(previousLevel)});
        previous->Owner().SetActive(!data.PreviousLevelHidden);
    }
    if (auto* next = newLevel_.Get()) {
        next->SetParams({tobrins::common::LocaleArgument(newLevel)});
    }
    if (auto* nextHeader = newLevelHeader_.Get()) {
        nextHeader->SetNewToken(data.PreviousLevelHidden ? LevelWithoutArrowToken : LevelArrowToken);
    }
    if (GameObject* previousHeader = PreviousLevelHeaderRoot()) {
        previousHeader->SetActive(!data.PreviousLevelHidden);
    }
    // One view stays active, chosen in the order card, rare item, legendary item. ShowData picks
    // its view in the same order, and the two must agree or the data goes to a hidden view.
    if (auto* card = card_.Get()) {
        card->Owner().SetActive(data.NewCard.has_value());
    }
    if (auto* rare = rareItem_.Get()) {
        rare->Owner().SetActive(!data.NewCard.has_value() && data.NewRareItem.has_value());
    }
    if (auto* legendary = legendaryItem_.Get()) {
        legendary->Owner().SetActive(!data.NewCard.has_value() && !data.NewRareItem.has_value());
    }
    // The old half is put up at once, so the popup does not open on the new values before the
    // animation asks for them.
    ShowData(false);
    // The flag keeps a second SetViewData from subscribing again. Without an animation it stays
    // false, so a later call can still subscribe.
    if (!changeSubscribed_) {
        if (auto* animation = animation_.Get()) {
            changeSubscribed_ = true;
            animation->ChangeDataStream()
                .Subscribe([this](const platform::reactive::Unit&) { ShowData(true); })
                .AddTo(Owner());
        }
    }
    if (auto* name = parameterName_.Get()) {
        name->SetNewToken(data.ParameterNameToken);
    }
    // Token and parameters change together: the format without an arrow takes the new value alone,
    // the other takes the old and then the new.
    if (auto* parameter = parameterValue_.Get()) {
        if (data.PreviousLevelHidden) {
            parameter->SetNewToken(ValueFormatWithoutArrowToken);
            parameter->SetParams({tobrins::common::LocaleArgument(data.NewParameter)});
        } else {
            parameter->SetNewToken(ValueFormatToken);
            parameter->SetParams({tobrins::common::LocaleArgument(data.PrevParameter),
                                  tobrins::common::LocaleArgument(data.NewParameter)});
        }
    }
    // The row shows when at least one resource is above zero; a null entry counts as nothing. A
    // single reward of 0 hides it, while rewards of 0 and 50 show it.
    bool anyReward = false;
    for (const auto& resource : data.Resources) {
        anyReward =
            anyReward || (resource != nullptr && resource->Value() > platform::numeric::BigInteger(0));
    }
    if (GameObject* rewardRoot = RewardRoot()) {
        rewardRoot->SetActive(anyReward);
    }
    if (auto* reward = reward_.Get()) {
        reward->SetText(RewardsText(data));
    }
}

// Puts one half of the stored model on the view: SetViewData asks for the old half, the
// animation's change signal for the new. Before any data is set it does nothing.
void UpgradeAnimatedPopupProvider::ShowData(bool isNew) {
    if (!value_.has_value()) {
        return;
    }
    showsNewData_ = isNew;
    const ViewModel& data = *value_;
    if (data.NewCard.has_value()) {
        if (auto* card = card_.Get()) {
            // The branch is chosen by NewCard alone, so a model that carries it must carry
            // PrevCard too. The same holds for the item pairs below.
            card->UpdateVisuals(isNew ? *data.NewCard : *data.PrevCard, false);
            card->SetAsInfoView();
        }
        return;
    }
    const bool isRare = data.NewRareItem.has_value();
    auto* view = isRare ? rareItem_.Get() : legendaryItem_.Get();
    if (view == nullptr) {
        return;
    }
    if (isRare) {
        view->SetValue(isNew ? *data.NewRareItem : *data.PrevRareItem);
    } else {
        view->SetValue(isNew ? *data.NewLegendaryItem : *data.PrevLegendaryItem);
    }
    // Applied again after every value set, for the old half as well as the new.
    view->SetAsInfoView();
}

void UpgradeAnimatedPopupProvider::StartAnimation() {
    if (platform::ui::Button* close = CloseButton()) {
        // The player cannot close the popup while the animation runs; the button comes back
        // through the stream subscribed below.
        close->SetInteractable(false);
    }
    UpgradeAnimationController* animation = animation_.Get();
    if (animation == nullptr) {
        // Without its animation the popup would never let the player go.
        if (platform::ui::Button* close = CloseButton()) {
            close->SetInteractable(true);
        }
        // With no animation there is no change signal either, so the new half is shown straight
        // away.
        ShowData(true);
        return;
    }
    // The animation's events are created before it is played, as the switch of data and the
    // unlocking of the close button both reach this view through its streams.
    animation->CreateAnimationsEvents();
    animation->Play();
    // Replaying adds no second subscription. The button is looked up when the signal comes, not
    // captured, so a button that is gone by then is skipped.
    if (!closeSubscribed_) {
        closeSubscribed_ = true;
        animation->ActivateCloseButtonStream()
            .Subscribe([this](const platform::reactive::Unit&) {
                if (platform::ui::Button* close = CloseButton()) {
                    close->SetInteractable(true);
                }
            })
            .AddTo(Owner());
    }
}

}  // namespace tobrins::ui::popup::cardupgrade
