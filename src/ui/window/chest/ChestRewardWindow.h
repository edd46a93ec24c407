#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "config/ChestConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/Tween.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
}
namespace tobrins::ui::common {
class ChestThirdDRender;
}
namespace tobrins::ui::window::rewards {
class BonusRewardSummaryView;
}

namespace tobrins::ui::window::chest {

// The opening of one chest whose contents are already the player's: the closed chest with its
// name, the magic level and its bonus, opened by a tap; then its base items, each flying out of
// the queue to the centre and on to the end on the next tap, with a badge of the items still
// waiting; then the summary of the base items and, when the chest had bonus items, the summary of
// those. The items belong to the caller: the window moves and shows them but never destroys them.
//
// Its parts, by path under its object: "QueueRoot", "CenterRoot", "EndRoot" (where items wait, are
// shown, gather), "ChestNameHeader" with "ChestNameHeader/Label" (the chest's name token),
// "RemainingCards" with "RemainingCards/Label", "ChestImage" with "ChestImage/Chest" (the 3D
// chest), "ChestImageOrigin", "ChestImageTarget", "ChestImageOffScreenTarget", "MagicLevel",
// "ChestBonus" (their value is the one parameter), "SummaryView", "BonusView" and
// "FullscreenButton", over the others so that a tap anywhere reaches it.
class ChestRewardWindow : public platform::engine::Behaviour {
public:
    struct ViewData {
        config::ChestConfig ChestConfig;
        // Made hidden by the reward view creator; shown here one per tap.
        std::vector<std::weak_ptr<platform::engine::GameObject>> BaseItems;
        // May be empty.
        std::vector<std::weak_ptr<platform::engine::GameObject>> BonusItems;
        std::int32_t MagicLevel = 0;
        // A fraction, shown in per cent.
        float ChestBonus = 0.0f;
    };

    static constexpr double ItemMoveSeconds = 0.5;
    static constexpr double ChestMoveSeconds = 0.2;
    static constexpr double ChestScaleSeconds = 0.1;
    static constexpr float OpenedChestScale = 0.8f;

    ChestRewardWindow() = default;
    ~ChestRewardWindow() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The window's tree under parent, with the window on its object.
    static ChestRewardWindow& Build(platform::engine::GameObject& parent);

    // Completes when the player has gone through the opening, the summary and the bonus summary;
    // a destroyed window ends the show as cancelled. Only the sounds the show started are stopped
    // at its end.
    platform::task::Task<> Show(ViewData viewData);

    platform::ui::Button* FullscreenButton() const { return fullscreenButton_.Get(); }
    // The same button: a tap anywhere.
    platform::ui::Button* TapButton() const { return fullscreenButton_.Get(); }
    tobrins::common::UILocale* ChestNameLabel() const { return chestNameLabel_.Get(); }
    tobrins::common::UILocale* MagicLevelLabel() const { return magicLevel_.Get(); }
    tobrins::common::UILocale* ChestBonusLabel() const { return chestBonus_.Get(); }
    tobrins::common::UILocale* RemainingCardsLabel() const { return remainingCardsLabel_.Get(); }
    platform::engine::GameObject* RemainingCardsBadge() const { return remainingCardsObject_.lock().get(); }
    platform::engine::GameObject* ChestImage() const { return chestImage_.lock().get(); }
    platform::engine::GameObject* QueueRoot() const { return queueRoot_.lock().get(); }
    platform::engine::GameObject* CenterRoot() const { return centerRoot_.lock().get(); }
    platform::engine::GameObject* EndRoot() const { return endRoot_.lock().get(); }
    common::ChestThirdDRender* Chest() const { return chestThirdDRender_.Get(); }
    rewards::BonusRewardSummaryView* SummaryView() const { return summaryView_.Get(); }
    rewards::BonusRewardSummaryView* BonusView() const { return bonusView_.Get(); }

protected:
    ChestRewardWindow(const ChestRewardWindow& other);
    void Awake() override;
    void OnDestroy() override;

private:
    platform::task::Task<> NextTap();
    void SetRemaining(std::int32_t remaining);

    std::weak_ptr<platform::engine::GameObject> queueRoot_;
    std::weak_ptr<platform::engine::GameObject> centerRoot_;
    std::weak_ptr<platform::engine::GameObject> endRoot_;
    platform::ui::ComponentRef<tobrins::common::UILocale> chestNameLabel_;
    std::weak_ptr<platform::engine::GameObject> chestNameHeader_;
    std::weak_ptr<platform::engine::GameObject> remainingCardsObject_;
    platform::ui::ComponentRef<tobrins::common::UILocale> remainingCardsLabel_;
    platform::ui::ComponentRef<common::ChestThirdDRender> chestThirdDRender_;
    std::weak_ptr<platform::engine::GameObject> chestImage_;
    std::weak_ptr<platform::engine::GameObject> chestImageOrigin_;
    std::weak_ptr<platform::engine::GameObject> chestImageTarget_;
    std::weak_ptr<platform::engine::GameObject> chestImageOffScreenTarget_;
    platform::ui::ComponentRef<platform::ui::Button> fullscreenButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> magicLevel_;
    platform::ui::ComponentRef<tobrins::common::UILocale> chestBonus_;
    platform::ui::ComponentRef<rewards::BonusRewardSummaryView> summaryView_;
    platform::ui::ComponentRef<rewards::BonusRewardSummaryView> bonusView_;
    std::vector<std::weak_ptr<platform::engine::GameObject>> queue_;
    platform::engine::tween::Sequence flowSequence_;
    std::deque<platform::engine::tween::Tween> flyAnimations_;
    platform::engine::tween::Tween chestImageTween_;
};

}  // namespace tobrins::ui::window::chest
