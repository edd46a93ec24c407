/*
 * Lays out a popup selling two passes side by side and ties its buttons to the passes it is given.
 * Build creates the tree, PopupAwake binds each part by path, and Show then fills the texts and
 * pictures and, if the data can be sold, the prices, buttons and rewards. A pass is recognised by
 * its number of rewards, none for the base and two for the extended, not by its place in the list.
 * Both buy buttons feed one stream of pass ids, which the caller subscribes to.
 */
#include "ui/popup/adventure/AdventurePremiumPassPopupProvider.h"

#include <utility>

#include "adventure/AdventurePremiumPassViewData.h"
#include "common/Locale.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::adventure {

namespace {

using tobrins::adventure::AdventurePremiumPassPopupViewData;
using tobrins::adventure::AdventurePremiumPassViewData;

// One side of the popup: the pass's ticket, its description and its buy button with the price.
platform::engine::GameObject& BuildPass(platform::engine::GameObject& content, const char* name, float x,
                                        const char* descriptionToken) {
    platform::engine::GameObject& side = content.CreateChild(name);
    platform::ui::RectTransform::Of(side).SetSizeDelta({440.0f, 760.0f});
    // The sides sit at -230 and 230 and are 440 wide, so they cover -450 to -10 and 10 to 450,
    // leaving a gap of 20 in the middle.
    platform::ui::RectTransform::Of(side).SetAnchoredPosition({x, -40.0f});
    commonpopups::parts::Picture(side, "Icon", 0.0f, 240.0f, 200.0f, 200.0f);
    commonpopups::parts::Text(side, "Description", 60.0f, 120.0f, descriptionToken);
    // The button's label doubles as the price text: PopupAwake binds it at BuyButton/Label and
    // Show supplies the price as its parameter.
    commonpopups::parts::LabelledButton(side, "BuyButton", 0.0f, -300.0f, "AdventurePremiumPass_Price");
    return side;
}

// Used for the extended side alone. At -90 and 90 with a width of 160, the two rewards span -170
// to 170 and keep a gap of 20.
void BuildReward(platform::engine::GameObject& side, const char* name, float x) {
    platform::engine::GameObject& reward = side.CreateChild(name);
    platform::ui::RectTransform::Of(reward).SetSizeDelta({160.0f, 160.0f});
    platform::ui::RectTransform::Of(reward).SetAnchoredPosition({x, -120.0f});
    commonpopups::parts::Picture(reward, "Icon", 0.0f, 20.0f, 110.0f, 110.0f);
    commonpopups::parts::Text(reward, "Count", -60.0f, 40.0f, "AdventurePremiumPass_RewardCount");
}

// Points the reference at the component, or clears it and logs the path when the object or its
// component is absent. Binding then goes on with the next part, so the users of these references
// test them for null.
template <typename T>
void BindAt(platform::engine::GameObject& owner, const char* path, platform::ui::ComponentRef<T>& ref) {
    platform::engine::GameObject* child = owner.FindChild(path);
    ref.Reset(child != nullptr ? child->GetComponent<T>() : nullptr);
    if (ref.Get() == nullptr) {
        platform::log::Logger::Error("Popups> {} has no part at \"{}\"",
                                     AdventurePremiumPassPopupProvider::ViewType, path);
    }
}

std::string Localised(const std::string& key) {
    const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
    // An empty key, or no current locale, gives the key back unchanged.
    return locale != nullptr && !key.empty() ? locale->GetLocale(key) : key;
}

// Finds the first pass with exactly this many rewards, or null. The result points into the given
// data and is valid only as long as that data is.
const AdventurePremiumPassViewData* FirstWithRewards(const AdventurePremiumPassPopupViewData& data,
                                                     std::size_t count) {
    for (const AdventurePremiumPassViewData& pass : data.PremiumPremiumPassData) {
        if (pass.Rewards.size() == count) {
            return &pass;
        }
    }
    return nullptr;
}

}  // namespace

void AdventurePremiumPassPopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.55f);
    commonpopups::parts::Text(content, "Header", 440.0f, 90.0f, "AdventurePremiumPass_Header");
    commonpopups::parts::LabelledButton(content, "InfoButton", 0.0f, -450.0f, "AdventurePremiumPass_Info");
    BuildPass(content, "Base", -230.0f, "AdventurePremiumPass_BaseDescription");
    platform::engine::GameObject& extended =
        BuildPass(content, "Extended", 230.0f, "AdventurePremiumPass_ExtendedDescription");
    BuildReward(extended, "FirstReward", -90.0f);
    BuildReward(extended, "SecondReward", 90.0f);
    root.AddComponent<AdventurePremiumPassPopupProvider>();
}

// These paths repeat the names given in Build; a part renamed there must be renamed here too.
void AdventurePremiumPassPopupProvider::PopupAwake() {
    platform::engine::GameObject& owner = Owner();
    BindAt(owner, "Content/Header", header_);
    BindAt(owner, "Content/Base/Description", descriptionBasePremium_);
    BindAt(owner, "Content/Extended/Description", descriptionExtendedPremium_);
    BindAt(owner, "Content/Base/Icon", basePremiumIcon_);
    BindAt(owner, "Content/Extended/Icon", extendedPremiumIcon_);
    BindAt(owner, "Content/Base/BuyButton", buyButtonBasePremium_);
    BindAt(owner, "Content/Extended/BuyButton", buyButtonExtendedPremium_);
    BindAt(owner, "Content/Base/BuyButton/Label", buttonBasePrice_);
    BindAt(owner, "Content/Extended/BuyButton/Label", buttonExtendedPrice_);
    BindAt(owner, "Content/Extended/FirstReward/Icon", firstRewardIcon_);
    BindAt(owner, "Content/Extended/SecondReward/Icon", secondRewardIcon_);
    BindAt(owner, "Content/Extended/FirstReward/Count", firstRewardCount_);
    BindAt(owner, "Content/Extended/SecondReward/Count", secondRewardCount_);
    BindAt(owner, "Content/InfoButton", infoButton_);
}

bool AdventurePremiumPassPopupProvider::IsSellable(const AdventurePremiumPassPopupViewData& data) {
    // Two entries with both kinds present can only mean one of each. Reward counts 2 and 0 pass in
    // either order, 0 and 0 fail for want of an extended pass, and 0, 2 and 2 fail on the size.
    return data.PremiumPremiumPassData.size() == static_cast<std::size_t>(CountPremiumToView) &&
           FirstWithRewards(data, BasePremiumRewardCount) != nullptr &&
           FirstWithRewards(data, ExtendedPremiumRewardCount) != nullptr;
}

platform::reactive::Observable<platform::reactive::Unit> AdventurePremiumPassPopupProvider::InfoClick()
    const {
    if (platform::ui::Button* info = infoButton_.Get()) {
        return info->OnClick();
    }
    // Nothing ever emits on this fresh subject, so a caller can subscribe without testing for a
    // missing button and simply hears nothing.
    return platform::reactive::Subject<platform::reactive::Unit>().AsObservable();
}

// Meant to be called once per opening: each call with sellable data subscribes to the buy buttons
// again without dropping earlier subscriptions.
void AdventurePremiumPassPopupProvider::Show(const AdventurePremiumPassPopupViewData& data) {
    // The region's name and picture are set before the data is judged, so they appear even when
    // nothing can be sold.
    const std::string regionName = Localised(data.RegionNameKey);
    for (tobrins::common::UILocale* text :
         {header_.Get(), descriptionBasePremium_.Get(), descriptionExtendedPremium_.Get()}) {
        if (text != nullptr) {
            text->SetParams({regionName});
        }
    }
    for (platform::ui::Image* icon : {basePremiumIcon_.Get(), extendedPremiumIcon_.Get()}) {
        // An empty name leaves the picture as it was built.
        if (icon != nullptr && !data.RegionIcon.empty()) {
            common::ImageExtensions::SetSpriteByName(*icon, data.RegionIcon);
        }
    }
    // Leaving here keeps the popup open with its prices unset and its buy buttons unwired, so a
    // press sends no id.
    if (!IsSellable(data)) {
        platform::log::Logger::Error(
            "Adventure> Cannot correct fill information about Adventure Premium Passes. \n Data: {}",
            data.ToJson());
        return;
    }
    // IsSellable has just found both kinds, so neither lookup can return null.
    const AdventurePremiumPassViewData& base = *FirstWithRewards(data, BasePremiumRewardCount);
    const AdventurePremiumPassViewData& extended = *FirstWithRewards(data, ExtendedPremiumRewardCount);
    if (auto* price = buttonBasePrice_.Get()) {
        price->SetParams({base.Price});
    }
    if (auto* price = buttonExtendedPrice_.Get()) {
        price->SetParams({extended.Price});
    }
    if (auto* button = buyButtonBasePremium_.Get()) {
        // The id is copied into the handler because the view data is only borrowed for this call,
        // while the press comes later. AddTo ties the subscription to this component, whose
        // subject the handler uses.
        button->OnClick().Subscribe([this, id = base.Id] { onBuy_.OnNext(id); }).AddTo(*this);
    }
    if (auto* button = buyButtonExtendedPremium_.Get()) {
        button->OnClick().Subscribe([this, id = extended.Id] { onBuy_.OnNext(id); }).AddTo(*this);
    }
    const std::pair<platform::ui::Image*, tobrins::common::UILocale*> rewardViews[] = {
        {firstRewardIcon_.Get(), firstRewardCount_.Get()},
        {secondRewardIcon_.Get(), secondRewardCount_.Get()}};
    // The table has two rows and the extended pass exactly two rewards, so the index stays in
    // range. If ExtendedPremiumRewardCount changes, the table must change with it.
    for (std::size_t i = 0; i < std::size(rewardViews); ++i) {
        const auto& reward = extended.Rewards[i];
        if (rewardViews[i].first != nullptr && !reward.Sprite.empty()) {
            common::ImageExtensions::SetSpriteByName(*rewardViews[i].first, reward.Sprite);
        }
        if (rewardViews[i].second != nullptr) {
            rewardViews[i].second->SetParams({reward.Amount});
        }
    }
}

}  // namespace tobrins::ui::popup::adventure
