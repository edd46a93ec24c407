/*
 * Builds and fills a strip of reward points with a slider and a status text. Build creates the
 * children by name, and Awake finds them by the same names and merges the claim clicks of the
 * points into the single claims_ stream. Fill stores the page, the strip state worked out from it
 * and the time callback, then paints points, slider and text. UpdateTimer repaints the text alone
 * from that stored state, so it can run repeatedly between fills.
 */
#include "ui/promotions/MegaPromotionBonusRewardsStateProvider.h"

#include <cstddef>
#include <string>
#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "promotions/MegaPromotionsRewardsData.h"

namespace tobrins::ui::promotions {

MegaPromotionBonusRewardsStateProvider& MegaPromotionBonusRewardsStateProvider::Build(
    platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& holder = parent.CreateChild(name);
    platform::ui::RectTransform::Of(holder).SetSizeDelta({600.0f, 160.0f});
    platform::engine::GameObject& text = holder.CreateChild("Text");
    platform::ui::RectTransform::Of(text).SetSizeDelta({600.0f, 48.0f});
    text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    text.AddComponent<tobrins::common::UILocale>().Token =
        std::string(tobrins::promotions::MegaPromotionBonusStripState::TimerNotExist);
    platform::engine::GameObject& sliderObject = holder.CreateChild("Slider");
    platform::ui::RectTransform::Of(sliderObject).SetSizeDelta({560.0f, 24.0f});
    auto& slider = sliderObject.AddComponent<platform::ui::Slider>();
    // One step per point, so three positions give a top value of 3. The slider only displays
    // progress, hence it takes no input.
    slider.SetMaxValue(static_cast<float>(tobrins::promotions::BonusRewardMetaData::ElementsToView));
    slider.SetWholeNumbers(true);
    slider.SetInteractable(false);
    for (std::size_t position = 0; position < tobrins::promotions::BonusRewardMetaData::ElementsToView;
         ++position) {
        const std::string pointName = "Point" + std::to_string(position);
        MegaPromotionBonusRewardsPoint& point =
            MegaPromotionBonusRewardsPoint::Build(holder, pointName.c_str());
        // The points stand 200 units apart: positions 0, 1 and 2 land at x = -200, 0 and 200. The
        // starting offset is fixed for three points, so another ElementsToView would leave the row
        // lopsided.
        platform::ui::RectTransform::Of(point.Owner())
            .SetAnchoredPosition({-200.0f + 200.0f * static_cast<float>(position), -48.0f});
    }
    return holder.AddComponent<MegaPromotionBonusRewardsStateProvider>();
}

void MegaPromotionBonusRewardsStateProvider::Awake() {
    platform::engine::GameObject* text = Owner().FindChild("Text");
    platform::engine::GameObject* slider = Owner().FindChild("Slider");
    text_.Reset(text != nullptr ? text->GetComponent<tobrins::common::UILocale>() : nullptr);
    slider_.Reset(slider != nullptr ? slider->GetComponent<platform::ui::Slider>() : nullptr);
    for (std::size_t position = 0; position < points_.size(); ++position) {
        platform::engine::GameObject* point = Owner().FindChild("Point" + std::to_string(position));
        points_[position].Reset(point != nullptr ? point->GetComponent<MegaPromotionBonusRewardsPoint>()
                                                 : nullptr);
        // The point's subject is a plain member that exists from construction, so this
        // subscription does not depend on whether the point's own Awake has already run.
        if (auto* view = points_[position].Get()) {
            view->OnClaimButtonClicked()
                .Subscribe([this](std::int32_t index) { claims_.OnNext(index); })
                .AddTo(*this);
        }
    }
}

void MegaPromotionBonusRewardsStateProvider::Fill(const tobrins::promotions::MegaPromotionsRewardsData& slots,
                                                  const tobrins::promotions::BonusRewardMetaData& page,
                                                  TimeToOpen timeToOpen) {
    // The page, strip and callback are kept because UpdateTimer needs them after this call; slots
    // is read only while the call lasts.
    page_ = page;
    strip_ = tobrins::promotions::MegaPromotionBonusStripState::Of(slots, page);
    timeToOpen_ = std::move(timeToOpen);
    for (std::size_t position = 0; position < points_.size(); ++position) {
        if (auto* view = points_[position].Get()) {
            const auto& point = strip_.Points[position];
            // An index outside slots is drawn as Closed: with five slots, both -1 and 5 fall out.
            // The sign is tested before the cast, since a negative value would become a huge
            // unsigned one.
            const bool exists = point.Index >= 0 && static_cast<std::size_t>(point.Index) < slots.size();
            view->SetState(point.Index, exists ? slots[static_cast<std::size_t>(point.Index)].State
                                               : tobrins::promotions::MegaPromotionRewardState::Closed);
        }
    }
    if (auto* slider = slider_.Get()) {
        // Painting the value must not look like a change made by the user, so listeners are not
        // notified.
        slider->SetValueWithoutNotify(static_cast<float>(strip_.SliderValue));
    }
    UpdateTimer();
}

void MegaPromotionBonusRewardsStateProvider::UpdateTimer() {
    auto* text = text_.Get();
    if (text == nullptr) {
        return;
    }
    text->Owner().SetActive(strip_.StatusVisible);
    // A timer index of -1 marks a status without a countdown: the key is set without parameters
    // and the time callback is not asked.
    if (strip_.TimerIndex == -1) {
        text->SetNewToken(std::string(strip_.StatusKey));
        return;
    }
    // Calling an empty std::function throws, so a missing callback counts as zero seconds.
    const std::int64_t seconds = timeToOpen_ ? timeToOpen_(strip_.TimerIndex) : 0;
    text->SetNewToken(std::string(strip_.StatusKey));
    // The order is fixed, and the text behind the key has to match it: time, claimed count, total.
    // With 4 of 12 claimed, "4" and "12" follow the time.
    text->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(seconds, 2),
                     std::to_string(page_.ClaimedCount), std::to_string(page_.TotalElementsCount)});
}

}  // namespace tobrins::ui::promotions
