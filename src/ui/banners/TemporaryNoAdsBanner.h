#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/ComponentRef.h"
#include "ui/promotions/SingleContentPromotionView.h"

namespace tobrins::common {
class ISpriteProvider;
class UILocale;
}  // namespace tobrins::common
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::banners {

// The offer of ads switched off for a while, in a banner slot: the length of the break, and
// either the gems that come with it or the daily rewards.
class TemporaryNoAdsBanner : public promotions::SingleContentPromotionView {
public:
    static constexpr std::string_view ViewName = "TemporaryNoAdsBanner";

    struct Parts {
        std::vector<tobrins::common::UILocale*> TimeLocales;
        tobrins::common::UILocale* GemCount = nullptr;
        platform::engine::GameObject* TextGroup = nullptr;
        platform::engine::GameObject* WithDailyRewardsGroup = nullptr;
        std::vector<platform::ui::Image*> DailyIcons;
        std::vector<tobrins::common::UILocale*> DailyLocales;
        tobrins::common::UILocale* TempLocale = nullptr;
    };

    TemporaryNoAdsBanner() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetParts(const Parts& parts);
    // Where the daily rewards' icons are found by name; none leaves those icons as they are.
    void SetSpriteProvider(const tobrins::common::ISpriteProvider* sprites) { sprites_ = sprites; }

    // An offer without a temporary no-ads reward leaves the texts and icons as they are.
    void Fill(const tobrins::promotions::PromotionViewData& data) override;

private:
    TemporaryNoAdsBanner(const TemporaryNoAdsBanner& other) = default;

    void FillWithDailyRewards(const tobrins::promotions::PromotionViewData& data);
    void FillWithText(const tobrins::promotions::PromotionViewData& data);

    std::vector<platform::ui::ComponentRef<tobrins::common::UILocale>> timeLocales_;
    platform::ui::ComponentRef<tobrins::common::UILocale> gemCount_;
    std::weak_ptr<platform::engine::GameObject> textGroup_;
    std::weak_ptr<platform::engine::GameObject> withDailyRewardsGroup_;
    std::vector<platform::ui::ComponentRef<platform::ui::Image>> dailyIcons_;
    std::vector<platform::ui::ComponentRef<tobrins::common::UILocale>> dailyLocales_;
    platform::ui::ComponentRef<tobrins::common::UILocale> tempLocale_;
    const tobrins::common::ISpriteProvider* sprites_ = nullptr;
};

}  // namespace tobrins::ui::banners
