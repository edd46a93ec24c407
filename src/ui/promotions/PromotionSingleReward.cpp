/*
 * Fills the cell of one resource reward through references to its widgets, which SetParts stores
 * and OnCloned moves over to a copied tree. SetData draws a one-time reward and SetDataAsDaily the
 * daily form; they differ in icon, labels and the count holder, then share the choice of
 * background and tooltip. A widget may be absent, and the step that needs it is then skipped.
 */
#include "ui/promotions/PromotionSingleReward.h"

#include <cstddef>
#include <string>

#include "balance/UniversalRewardTypeExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/tooltip/Tooltip.h"

namespace tobrins::ui::promotions {

namespace {

using config::UniversalRewardType;
using tobrins::promotions::PromotionRewardViewData;

// Which of the three backgrounds a kind of resource sits on.
std::size_t RewardBackgroundIndex(UniversalRewardType type) {
    if (type == UniversalRewardType::TimePotion) {
        return 0;
    }
    // The index follows the order of Parts::Backgrounds: 0 for a time potion, 2 for gems, 1 for
    // the rest.
    return type == UniversalRewardType::Gem ? 2 : 1;
}

void SetRewardLabel(tobrins::common::UILocale* locale, const char* key,
                    tobrins::common::LocaleArgument value) {
    if (locale != nullptr) {
        locale->SetNewToken(key);
        locale->SetParams({std::move(value)});
    }
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> PromotionSingleReward::Clone() const {
    return std::unique_ptr<PromotionSingleReward>(new PromotionSingleReward(*this));
}

void PromotionSingleReward::OnCloned(const platform::engine::CloneMap& map) {
    // The copied references still name the template's widgets; without the remap, filling the copy
    // would write into the template.
    amount_.Remap(map);
    count_.Remap(map);
    image_.Remap(map);
    countHolder_ = platform::ui::RemapObject(countHolder_, map);
    tooltip_.Remap(map);
    background_.Remap(map);
}

void PromotionSingleReward::SetParts(const Parts& parts) {
    amount_.Reset(parts.Amount);
    count_.Reset(parts.Count);
    image_.Reset(parts.Image);
    countHolder_ = parts.CountHolder != nullptr ? parts.CountHolder->Weak()
                                                : std::weak_ptr<platform::engine::GameObject>{};
    tooltip_.Reset(parts.Tooltip);
    background_.Reset(parts.Background);
    backgrounds_ = parts.Backgrounds;
}

void PromotionSingleReward::SetData(const PromotionRewardViewData& cell) {
    if (!cell.Resource.has_value()) {
        return;
    }
    const UniversalRewardType type = cell.Type;
    const std::int64_t amount = cell.Resource->Amount;
    if (platform::ui::Image* image = image_.Get(); image != nullptr) {
        image->SetSprite(cell.Resource->Sprite);
    }
    const bool levelled = type == UniversalRewardType::Worker || type == UniversalRewardType::Dynamite;
    SetRewardLabel(count_.Get(), levelled ? "MiniGame_WorkerLevel" : "GivenCardsAmount", amount);
    if (const auto holder = countHolder_.lock(); holder != nullptr) {
        // Set on every fill, so a cell that showed a time potion hides the holder when it next
        // gets gems.
        holder->SetActive(type == UniversalRewardType::TimePotion);
    }
    // A time potion has two figures: the number given is in the count label above, and its length
    // in time goes here.
    if (type == UniversalRewardType::TimePotion) {
        SetRewardLabel(amount_.Get(), "SimpleText",
                       tobrins::common::UILocale::GetAliquotTimeWithWords(cell.Resource->Seconds, 1));
    } else {
        SetRewardLabel(amount_.Get(), "SimpleText", amount);
    }
    SetBackgroundAndTooltip(type);
}

void PromotionSingleReward::SetDataAsDaily(const PromotionRewardViewData& cell) {
    if (!cell.Resource.has_value()) {
        return;
    }
    const UniversalRewardType type = cell.Type;
    const std::int64_t amount = cell.Resource->Amount;
    if (platform::ui::Image* image = image_.Get(); image != nullptr) {
        const std::optional<std::string> iconName =
            balance::UniversalRewardTypeExtensions::ToDailyRewardIconName(type);
        // A kind with no daily icon, or an empty name for one, falls back to the reward's own
        // sprite.
        if (iconName.has_value() && !iconName->empty()) {
            common::ImageExtensions::SetSpriteByName(*image, *iconName);
        } else {
            image->SetSprite(cell.Resource->Sprite);
        }
    }
    SetRewardLabel(count_.Get(), "VipNoAdsBanner_EveryDayText", amount);
    if (const auto holder = countHolder_.lock(); holder != nullptr) {
        holder->SetActive(true);
    }
    // An amount of 5 reads x5 here, passed as ready text rather than a number.
    SetRewardLabel(amount_.Get(), "SimpleText", "x" + std::to_string(amount));
    SetBackgroundAndTooltip(type);
}

void PromotionSingleReward::SetBackgroundAndTooltip(UniversalRewardType type) {
    const std::size_t index = RewardBackgroundIndex(type);
    // With fewer than three backgrounds set, an index beyond the list keeps the current sprite
    // instead of reading past the end.
    if (platform::ui::Image* background = background_.Get();
        background != nullptr && index < backgrounds_.size()) {
        background->SetSprite(backgrounds_[index]);
    }
    if (tooltip::Tooltip* tooltip = tooltip_.Get(); tooltip != nullptr) {
        tooltip->SetResource(type);
    }
}

}  // namespace tobrins::ui::promotions
