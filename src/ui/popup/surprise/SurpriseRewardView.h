#pragma once

#include <memory>
#include <string>

#include "common/ChestVisualType.h"
#include "config/UniversalRewardType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Tween.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Vector2.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::surprise {

// One gift box of the surprise popup: the reward it holds (icon and amount) and the closed box over
// it. The box is a button; its clicks carry the box itself.
//
//   <name>        the button, over its background
//     Reward      Icon and Amount, seen before the reward goes into the box and once it is opened
//     Gift        the closed box
//
// The box's moves are named after the animator states they stand for: "GoOnGift" (the reward goes
// into the box), "GiftLockedIdle" (a closed box at rest), "GiftUnlock" (the box opens) and the flag
// "LastUnlock" (opened by the latest step, drawn larger).
class SurpriseRewardView : public platform::engine::Behaviour {
public:
    struct ViewData {
        bool IsOpened = false;
        bool IsLastOpened = false;
        config::UniversalRewardType RewardType = config::UniversalRewardType::Gem;
        platform::numeric::BigInteger Value;
        ::tobrins::common::ChestVisualType ChestType = ::tobrins::common::ChestVisualType::Wooden;
    };

    static constexpr const char* GoOnGift = "GoOnGift";
    static constexpr const char* GiftLockedIdle = "GiftLockedIdle";
    static constexpr const char* GiftUnlock = "GiftUnlock";

    static SurpriseRewardView& Build(platform::engine::GameObject& parent, const char* name,
                                     platform::ui::Vector2 position);

    void SetValue(const ViewData& value);
    const ViewData& Value() const { return value_; }
    // Each tap on the box while it takes taps.
    platform::reactive::Observable<SurpriseRewardView*> Clicked() const { return clicked_.AsObservable(); }
    // A box not opened yet stands closed.
    void SetIdleAnimation();
    // The reward goes into the box, which closes.
    void PlayGoIntoBoxAnimation();
    // Whether a tap opens the box; an opened box never takes one.
    void SetAcceptsTaps(bool accepts);

    platform::ui::Button* Button() const { return button_.Get(); }
    bool IsClosed() const { return closed_; }
    bool IsLastUnlock() const { return lastUnlock_; }
    // The move played last ("GoOnGift", "GiftLockedIdle", "GiftUnlock"); empty before any.
    const std::string& LastMove() const { return lastMove_; }
    tobrins::common::UILocale* Amount() const { return amount_.Get(); }
    platform::ui::Image* Icon() const { return icon_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Redraw();

    platform::ui::ComponentRef<platform::ui::Button> button_;
    platform::ui::ComponentRef<platform::ui::Image> icon_;
    platform::ui::ComponentRef<tobrins::common::UILocale> amount_;
    std::weak_ptr<platform::engine::GameObject> reward_;
    std::weak_ptr<platform::engine::GameObject> gift_;
    platform::reactive::Subject<SurpriseRewardView*> clicked_;
    platform::engine::tween::Tween move_;
    ViewData value_;
    bool closed_ = false;
    bool lastUnlock_ = false;
    bool acceptsTaps_ = false;
    std::string lastMove_;
};

}  // namespace tobrins::ui::popup::surprise
