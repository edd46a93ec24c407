/*
 * Builds the popup's tree of named parts and redraws it from a plain state value. Build creates
 * the children, and PopupAwake later finds the interactive ones by the same names and keeps
 * references to their components. A name changed in one place must therefore change in the other.
 * UpdateView makes no service calls; it turns the flags it is given into fill, texts and
 * visibility. Parts that are not found are skipped, so an incomplete tree loses those elements
 * without stopping the redraw.
 */
#include "ui/popup/ads/AdsDoubledIncomePopupProvider.h"

#include <fmt/format.h>

#include "common/Locale.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/banners/BannerSlot.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/watchad/VipBannerBlock.h"
#include "ui/promotions/VIPSubscriptionPromotionBaner.h"

namespace tobrins::ui::popup::ads {

namespace doubled_income_view {

// Without a locale instance the key itself is returned, so the caller still gets a text to show.
std::string TextOfKey(const char* key) {
    const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
    return locale != nullptr ? locale->GetLocale(key) : std::string(key);
}

void SetShown(platform::engine::GameObject* part, bool shown) {
    if (part != nullptr) {
        part->SetActive(shown);
    }
}

}  // namespace doubled_income_view

// The free, watch and can't-watch buttons are placed on the same spot, so what the player sees
// there depends on the visibility set by UpdateView. The infinity icon likewise sits at the centre
// of the bar and starts hidden.
void AdsDoubledIncomePopupProvider::Build(platform::engine::GameObject& root) {
    platform::engine::GameObject& content = BuildFrame(root, 0.5f);
    commonpopups::parts::Text(content, "Header", 330.0f, 60.0f, "AdsDoubledIncomePopup_Title");
    commonpopups::parts::Text(content, "Description", 220.0f, 110.0f, "AdsDoubledIncomePopup_Description");
    commonpopups::parts::Text(content, "TempNoAdsDescription", 220.0f, 110.0f,
                              "AdsDoubledIncomePopup_TempNoAdsDescription")
        .Owner()
        .SetActive(false);
    commonpopups::parts::Picture(content, "ProgressBarTrack", 0.0f, 110.0f, 700.0f, 48.0f);
    platform::engine::GameObject& bar = content.CreateChild("ProgressBar");
    auto& barRect = platform::ui::RectTransform::Of(bar);
    barRect.SetSizeDelta({700.0f, 48.0f});
    barRect.SetAnchoredPosition({0.0f, 110.0f});
    bar.AddComponent<ui::common::SlicedFilledImage>();
    commonpopups::parts::Text(content, "ProgressBarText", 110.0f, 48.0f, ProgressBarTextKey);
    commonpopups::parts::Picture(content, "InfinityIcon", 0.0f, 110.0f, 64.0f, 64.0f)
        .Owner()
        .SetActive(false);
    commonpopups::parts::LabelledButton(content, "FreeButton", 0.0f, 20.0f, "AdsDoubledIncomePopup_Free");
    commonpopups::parts::LabelledButton(content, "WatchButton", 0.0f, 20.0f, WatchButtonTextKey);
    auto& cantWatch = commonpopups::parts::LabelledButton(content, "CantWatchButton", 0.0f, 20.0f,
                                                          "AdsDoubledIncomePopup_CantWatch");
    // This button only tells the player that no ad can be watched, so it never reacts to a tap.
    cantWatch.SetInteractable(false);
    commonpopups::parts::Text(content, "AdNotLoaded", 20.0f, 72.0f, "WatchAd_AdNotLoaded");
    watchad::VipBannerBlock::Build(content, -220.0f);
    banners::BannerSlot::Build(content);
    // Added last, so the parts that PopupAwake looks for already exist when the component does.
    root.AddComponent<AdsDoubledIncomePopupProvider>();
}

// Finds a part by its name under the content root. The result is null both when there is no
// content and when no child has that name, so callers need a single check.
platform::engine::GameObject* AdsDoubledIncomePopupProvider::Part(std::string_view name) const {
    platform::engine::GameObject* content = ContentRoot();
    return content != nullptr ? content->FindChild(name) : nullptr;
}

void AdsDoubledIncomePopupProvider::PopupAwake() {
    auto buttonAt = [this](std::string_view name) {
        platform::engine::GameObject* part = Part(name);
        return part != nullptr ? part->GetComponent<platform::ui::Button>() : nullptr;
    };
    // A missing part leaves its reference empty. The getters then return null, which UpdateView
    // and the controller both test for.
    freeButton_.Reset(buttonAt("FreeButton"));
    watchButton_.Reset(buttonAt("WatchButton"));
    cantWatchButton_.Reset(buttonAt("CantWatchButton"));
    platform::engine::GameObject* bar = Part("ProgressBar");
    progressBar_.Reset(bar != nullptr ? bar->GetComponent<ui::common::SlicedFilledImage>() : nullptr);
    platform::engine::GameObject* infinity = Part("InfinityIcon");
    infinityIcon_.Reset(infinity != nullptr ? infinity->GetComponent<platform::ui::Image>() : nullptr);
    // These paths start at the popup's owner and not at the content root, hence the "Content/"
    // prefix that Part does not need.
    progressBarText_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/ProgressBarText", ViewType));
    watchButtonText_.Reset(commonpopups::parts::LocaleAt(Owner(), "Content/WatchButton/Label", ViewType));
}

std::string AdsDoubledIncomePopupProvider::RemainingTimeText(std::chrono::seconds remaining) {
    // Zero is written out by hand so the bar always has a text. With "h" and "m" as the unit words
    // it reads "0h 00m".
    if (remaining.count() == 0) {
        return "0" + doubled_income_view::TextOfKey("SimpleHours") + " 00" +
               doubled_income_view::TextOfKey("SimpleMinutes");
    }
    // The words start with a space before each unit; the text reads as the zero case does.
    std::string words = tobrins::common::UILocale::GetAliquotTimeWithWords(remaining.count(), 2);
    if (!words.empty() && words.front() == ' ') {
        words.erase(0, 1);
    }
    return words;
}

std::string AdsDoubledIncomePopupProvider::NextBoostText(std::chrono::seconds next) {
    // Splits the time into whole hours and the minutes left over, and drops the seconds. With "h"
    // and "m" as the unit words, 5400 seconds give "1h 30m" and 3900 give "1h 05m". Hours do not
    // roll over into days, so 90000 seconds give "25h 00m".
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(next);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(next - hours);
    return fmt::format("{0}{1} {2:02}{3}", hours.count(), doubled_income_view::TextOfKey("SimpleHours"),
                       minutes.count(), doubled_income_view::TextOfKey("SimpleMinutes"));
}

void AdsDoubledIncomePopupProvider::UpdateView(const ViewState& state) {
    using doubled_income_view::SetShown;
    // The no-ads flag covers both kinds, so the permanent one is what remains when the temporary
    // flag is off.
    const bool isPermanentNoAds = state.IsNoAdsActive && !state.IsTemporaryNoAdsActive;
    // Must stay in step with the condition in the controller's UpdateView, which starts the
    // impression. If they differ, impressions would be counted for offers that the player does not
    // see, or missed for those they do.
    const bool offersAd = state.CanWatch && !state.IsNoAdsActive && !state.IsFree;
    if (ui::common::SlicedFilledImage* bar = progressBar_.Get()) {
        float fill = state.FillRatio;
        // Active no-ads replaces the boost's own ratio: the temporary kind shows its own remaining
        // share, the permanent kind a full bar. With a boost ratio of 0.25 and permanent no-ads,
        // the bar is drawn at 1.0.
        if (state.IsNoAdsActive) {
            fill = state.IsTemporaryNoAdsActive ? state.FillRatioTemporaryNoAds : 1.0F;
        }
        bar->SetFillAmount(fill);
    }
    SetShown(DefaultDescriptionState(), !state.IsTemporaryNoAdsActive);
    SetShown(TempNoAdsDescriptionState(), state.IsTemporaryNoAdsActive);
    if (tobrins::common::UILocale* text = progressBarText_.Get()) {
        // Permanent no-ads has no time to count down, so the text gives way to the infinity icon
        // shown further down.
        SetShown(&text->Owner(), !isPermanentNoAds);
        text->SetParams({RemainingTimeText(state.RemainingTime)});
    }
    if (platform::ui::Button* free = freeButton_.Get()) {
        SetShown(&free->Owner(), state.IsFree && state.CanWatch);
    }
    if (platform::ui::Button* watch = watchButton_.Get()) {
        // An offer shows either this button or the not-loaded text, depending on the loaded flag.
        // When the ad finishes loading, the next redraw swaps them.
        SetShown(&watch->Owner(), offersAd && state.AdLoaded);
    }
    SetShown(AdNotLoaded(), offersAd && !state.AdLoaded);
    if (platform::ui::Button* cantWatch = cantWatchButton_.Get()) {
        // Active no-ads brings up this button even while CanWatch is true, because the watch
        // button is hidden then.
        SetShown(&cantWatch->Owner(), !state.CanWatch || state.IsNoAdsActive);
    }
    if (platform::ui::Image* infinity = infinityIcon_.Get()) {
        SetShown(&infinity->Owner(), isPermanentNoAds);
    }
    if (tobrins::common::UILocale* text = watchButtonText_.Get()) {
        // Set on each redraw even while the button is hidden, so the label is current as soon as
        // the button appears.
        text->SetParams({NextBoostText(state.NextWatchHoursPerAd)});
    }
}

bool AdsDoubledIncomePopupProvider::IsAdsButtonVisible() const {
    const platform::ui::Button* watch = watchButton_.Get();
    // Reads the button's own active flag, which UpdateView sets, so it does not tell whether a
    // parent is hidden.
    return watch != nullptr && watch->Owner().ActiveSelf();
}

ui::promotions::VIPSubscriptionPromotionBaner* AdsDoubledIncomePopupProvider::VIPSubscriptionPromotionBaner()
    const {
    platform::engine::GameObject* content = ContentRoot();
    return content != nullptr ? watchad::VipBannerBlock::Find(*content) : nullptr;
}

platform::engine::GameObject* AdsDoubledIncomePopupProvider::AdNotLoaded() const {
    return Part("AdNotLoaded");
}

platform::engine::GameObject* AdsDoubledIncomePopupProvider::DefaultDescriptionState() const {
    // Looked up by name at each call and not cached, as are the other two text parts. If the child
    // is renamed in Build, this returns null and SetShown quietly does nothing.
    return Part("Description");
}

platform::engine::GameObject* AdsDoubledIncomePopupProvider::TempNoAdsDescriptionState() const {
    return Part("TempNoAdsDescription");
}

platform::engine::GameObject* AdsDoubledIncomePopupProvider::BannerHolder() const {
    platform::engine::GameObject* content = ContentRoot();
    // The slot is searched for under the content root, where Build placed it, and the result is
    // null when there is no content.
    return content != nullptr ? banners::BannerSlot::Find(*content) : nullptr;
}

}  // namespace tobrins::ui::popup::ads
