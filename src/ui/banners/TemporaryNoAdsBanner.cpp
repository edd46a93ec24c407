/*
 * Fills a banner for a temporary break from ads in one of two layouts. Fill looks for a
 * daily-rewards entry in the offer, shows the matching group and hides the other, then hands over
 * to FillWithDailyRewards or FillWithText. Both need the temporary no-ads reward, whose amount
 * supplies the duration text, and stop without it. The parts come from SetParts and the sprite
 * provider from SetSpriteProvider, so both should be in place before Fill.
 */
#include "ui/banners/TemporaryNoAdsBanner.h"

#include <algorithm>
#include <string>

#include "balance/UniversalRewardTypeExtensions.h"
#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace tobrins::ui::banners {

namespace {

using tobrins::config::UniversalRewardType;
using tobrins::promotions::PromotionRewardViewData;

std::weak_ptr<platform::engine::GameObject> WeakOfTemporaryBannerPart(platform::engine::GameObject* object) {
    return object != nullptr ? object->Weak() : std::weak_ptr<platform::engine::GameObject>{};
}

void SetTemporaryBannerPartActive(const std::weak_ptr<platform::engine::GameObject>& part, bool active) {
    if (const auto object = part.lock()) {
        object->SetActive(active);
    }
}

// Finds the first reward of the type; later ones of the same type are ignored. The pointer leads
// into the given vector, so it holds only while that vector lives unchanged. Null means no such
// reward.
const PromotionRewardViewData* FirstRewardOf(const std::vector<PromotionRewardViewData>& rewards,
                                             UniversalRewardType type) {
    const auto found =
        std::find_if(rewards.begin(), rewards.end(),
                     [type](const PromotionRewardViewData& reward) { return reward.Type == type; });
    return found != rewards.end() ? &*found : nullptr;
}

// Replaces the text's parameters with this single value; a missing text is skipped, which lets
// callers pass the result of Get() directly.
void SetOneParameter(tobrins::common::UILocale* locale, tobrins::common::LocaleArgument value) {
    if (locale != nullptr) {
        locale->SetParams({std::move(value)});
    }
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> TemporaryNoAdsBanner::Clone() const {
    return std::unique_ptr<TemporaryNoAdsBanner>(new TemporaryNoAdsBanner(*this));
}

// Each reference, including every element of the three lists, has to be remapped, or filling the
// clone would write into the original's texts and icons. The sprite provider is no part of the
// view, so the clone keeps the same pointer.
void TemporaryNoAdsBanner::OnCloned(const platform::engine::CloneMap& map) {
    SingleContentPromotionView::OnCloned(map);
    for (auto& locale : timeLocales_) {
        locale.Remap(map);
    }
    gemCount_.Remap(map);
    textGroup_ = platform::ui::RemapObject(textGroup_, map);
    withDailyRewardsGroup_ = platform::ui::RemapObject(withDailyRewardsGroup_, map);
    for (auto& icon : dailyIcons_) {
        icon.Remap(map);
    }
    for (auto& locale : dailyLocales_) {
        locale.Remap(map);
    }
    tempLocale_.Remap(map);
}

// The lists are replaced, not extended, so a second call leaves nothing of the first. Order
// matters for the daily lists: icon i and text i describe the same slot.
void TemporaryNoAdsBanner::SetParts(const Parts& parts) {
    timeLocales_.assign(parts.TimeLocales.begin(), parts.TimeLocales.end());
    gemCount_.Reset(parts.GemCount);
    textGroup_ = WeakOfTemporaryBannerPart(parts.TextGroup);
    withDailyRewardsGroup_ = WeakOfTemporaryBannerPart(parts.WithDailyRewardsGroup);
    dailyIcons_.assign(parts.DailyIcons.begin(), parts.DailyIcons.end());
    dailyLocales_.assign(parts.DailyLocales.begin(), parts.DailyLocales.end());
    tempLocale_.Reset(parts.TempLocale);
}

void TemporaryNoAdsBanner::Fill(const tobrins::promotions::PromotionViewData& data) {
    SingleContentPromotionView::Fill(data);
    const bool withDaily = FirstRewardOf(data.Rewards, UniversalRewardType::DailyRewards) != nullptr;
    // The groups are switched before the filling, so the layout follows the offer even when the
    // filling below returns early.
    SetTemporaryBannerPartActive(textGroup_, !withDaily);
    SetTemporaryBannerPartActive(withDailyRewardsGroup_, withDaily);
    if (withDaily) {
        FillWithDailyRewards(data);
    } else {
        FillWithText(data);
    }
}

// Writes the duration first and the slots after it, so an offer whose daily entry carries no list
// still gets its title and duration.
void TemporaryNoAdsBanner::FillWithDailyRewards(const tobrins::promotions::PromotionViewData& data) {
    const PromotionRewardViewData* noAds = FirstRewardOf(data.Rewards, UniversalRewardType::TemporaryNoAds);
    if (noAds == nullptr) {
        return;
    }
    const std::string duration = tobrins::common::UILocale::GetAliquotTimeWithWords(noAds->Amount, 1);
    SetOneParameter(tempLocale_.Get(), duration);
    SetOneParameter(TitleLocale(), duration);

    // Fill has already found this entry, but its nested reward list is optional and has to be
    // checked separately.
    const PromotionRewardViewData* daily = FirstRewardOf(data.Rewards, UniversalRewardType::DailyRewards);
    if (daily == nullptr || !daily->DailyRewards.has_value()) {
        return;
    }
    // What the player gets every day besides the break itself.
    std::vector<const PromotionRewardViewData*> shown;
    // Keeps the list's order and leaves out the three types that get no slot. For example, no-ads
    // break, Gem, Chest, Gem leaves two entries, which go to slots 0 and 1. The pointers refer to
    // the offer's own data, so they must not outlive this call.
    for (const PromotionRewardViewData& reward : *daily->DailyRewards) {
        if (reward.Type != UniversalRewardType::TemporaryNoAds && reward.Type != UniversalRewardType::Chest &&
            reward.Type != UniversalRewardType::NoAds) {
            shown.push_back(&reward);
        }
    }
    // The shorter list decides: five rewards with three icons fill three slots and the last two
    // rewards are not shown.
    const std::size_t count = std::min(shown.size(), dailyIcons_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const PromotionRewardViewData& reward = *shown[i];
        // There may be fewer texts than icons, so the index is checked again. The text is written
        // before the icon is looked at, so a slot without an icon still shows its count, such as
        // "x50" for an amount of 50.
        if (i < dailyLocales_.size()) {
            SetOneParameter(dailyLocales_[i].Get(), "x" + std::to_string(reward.Amount));
        }
        platform::ui::Image* icon = dailyIcons_[i].Get();
        if (icon == nullptr) {
            continue;
        }
        const std::optional<std::string> iconName =
            balance::UniversalRewardTypeExtensions::ToDailyRewardIconName(reward.Type);
        // Types without an icon name of their own fall back to the sprite of the reward's
        // resource; with neither, the icon keeps its present sprite.
        if (!iconName.has_value() || iconName->empty()) {
            if (reward.Resource.has_value()) {
                icon->SetSprite(reward.Resource->Sprite);
            }
        } else if (sprites_ != nullptr) {
            icon->SetSprite(sprites_->GetSpriteByKey(*iconName));
        }
    }
}

void TemporaryNoAdsBanner::FillWithText(const tobrins::promotions::PromotionViewData& data) {
    // Checked before anything is written, so without a break the gem count stays untouched as
    // well.
    const PromotionRewardViewData* noAds = FirstRewardOf(data.Rewards, UniversalRewardType::TemporaryNoAds);
    if (noAds == nullptr) {
        return;
    }
    tobrins::common::UILocale* gems = gemCount_.Get();
    if (const PromotionRewardViewData* gem = FirstRewardOf(data.Rewards, UniversalRewardType::Gem)) {
        SetOneParameter(gems, gem->Amount);
    } else if (gems != nullptr) {
        gems->Owner().SetActive(false);
    }
    // One string serves the title and every time text, so they cannot disagree.
    const std::string duration = tobrins::common::UILocale::GetAliquotTimeWithWords(noAds->Amount, 1);
    SetOneParameter(TitleLocale(), duration);
    for (const auto& locale : timeLocales_) {
        SetOneParameter(locale.Get(), duration);
    }
}

}  // namespace tobrins::ui::banners
