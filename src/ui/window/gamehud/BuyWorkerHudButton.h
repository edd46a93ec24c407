#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/assets/Sprite.h"
#include "platform/numeric/BigInteger.h"
#include "ui/window/gamehud/HudButtonBase.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace tobrins::platform::ui
namespace tobrins::ui::common {
class SlicedFilledImage;
}

namespace tobrins::ui::window::gamehud {

// The button that buys a tobrin: the level of the next one, its price and the count against the
// limit. Parts: "NotActive", "Active", "Level", "Gold", "WorkersLimit" (a localised text with
// its group transparency), "LevelProgress" (a sliced filled image), "LevelProgressBackground";
// the button's own object holds the background image and the whole button's transparency.
class BuyWorkerHudButton : public HudButtonBase {
public:
    static constexpr std::string_view LevelToken = "BuyWorkerButton_LevelLabel";
    // The id the tutorial finds the button by.
    static constexpr std::string_view TutorialIdName = "BuyWorkerButton";
    static constexpr std::string_view PriceTokenOnMaxWorker = "BottomPanel.WorkersPriceLableMax";
    static constexpr std::string_view WorkerCountToken = "BottomPanel.WorkersCount";
    static constexpr std::string_view DisableStyleToken = "BottomPanel.DisableStyle";
    static constexpr std::string_view CoinsFormatToken = "CoinsFormatBig";
    static constexpr std::string_view EventCoinsFormatToken = "EventCoinsFormatBig";

    struct BuyWorkerButtonData {
        bool CanBuyWorker = false;
        UnitObserver Clicked;
        platform::numeric::BigInteger BuyWorkerPrice;
        // The level of a bought tobrin.
        int WorkerLevel = 0;
        // 0 to 1.
        float WorkerLevelProgress = 0.0f;
        int CurrentWorkersCount = 0;
        int MaxWorkerCount = 0;
        bool IsVisible = false;
    };

    static BuyWorkerHudButton& Build(platform::engine::GameObject& parent, const char* name);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    void SetViewData(const BuyWorkerButtonData& data);
    bool CanBuyWorker() const { return canBuyWorker_; }
    void SetCanBuyWorker(bool canBuyWorker) { canBuyWorker_ = canBuyWorker; }

    std::optional<platform::assets::Sprite> ActiveBackground;
    std::optional<platform::assets::Sprite> DisabledBackground;
    float AlphaActiveState = 1.0f;
    float AlphaNotActiveState = 0.6f;

    tobrins::common::UILocale* LevelText() const;
    tobrins::common::UILocale* GoldText() const;
    tobrins::common::UILocale* WorkersLimitLocale() const;
    platform::ui::Text* WorkersLimitText() const;
    platform::ui::CanvasGroup* WorkersLimitCanvasGroup() const;
    platform::ui::CanvasGroup* CanvasGroup() const;
    common::SlicedFilledImage* LevelProgress() const;
    platform::ui::Image* ButtonBackground() const;

private:
    bool canBuyWorker_ = false;
};

}  // namespace tobrins::ui::window::gamehud
