#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/promotions/RubyPromotionViewData.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Button;
class Image;
class RectTransform;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::promotions {

// One row of the ruby pass popup: the free reward and the premium reward (with its lock while the
// track is not bought), each with a claim button, an outline while claimable and a tick once
// claimed; a dark overlay while the level is not reached, and a separator on the first row not
// reached. Each side plays "Get" when its reward is claimed; the lock plays "Unlock" when the track
// is bought.
//
//   <name>   Free/{Outline, Icon, Amount, ClaimButton, Tick}, Premium/{... , Lock},
//            DarkOverlay, Separator
class RubyPromotionLevelPanelView : public platform::engine::Behaviour {
public:
    static constexpr float Height = 230.0f;
    static constexpr const char* ReadyToGetParameter = "ReadyToGet";
    static constexpr const char* GetParameter = "Get";
    static constexpr const char* UnlockParameter = "Unlock";
    // How long the claim plays before the side shows its tick.
    static constexpr double ClaimAnimationSeconds = 1.5;
    static RubyPromotionLevelPanelView& Build(platform::engine::GameObject& parent, const char* name,
                                              float y);

    void UpdatePanel(const RubyPromotionLevelPanelViewData& data, bool isPremiumPurchased,
                     bool withSeparator);
    // The claimed side plays its claim, then stops claiming and shows its tick.
    void ClaimContent(bool isPremium);
    // The lock opens; a claimable premium reward gets its outline.
    void UnlockPremiumContent();
    // Whether the side shows itself ready to be claimed.
    bool IsReadyToGet(bool isPremium) const { return readyToGet_[isPremium ? 1 : 0]; }
    platform::ui::RectTransform* SideRoot(bool isPremium) const;
    const RubyPromotionLevelPanelViewData& ViewData() const { return data_; }

    // (level key, is premium) of each claim press.
    platform::reactive::Observable<std::pair<std::int32_t, bool>> ClaimClicked() const {
        return claimClicked_.AsObservable();
    }

protected:
    void Awake() override;

private:
    const RubyPromotionRewardViewData* Reward(bool isPremium) const;
    void UpdateSide(bool isPremium, bool isPremiumPurchased);
    void SetReadyToGet(bool isPremium, bool ready);
    void ShowClaimed(bool isPremium);
    platform::task::Task<> ShowClaimAnimation(bool isPremium);
    platform::task::Task<> PlayUnlock();

    RubyPromotionLevelPanelViewData data_;
    bool premiumPurchased_ = false;
    bool readyToGet_[2] = {false, false};
    platform::reactive::Subject<std::pair<std::int32_t, bool>> claimClicked_;
};

}  // namespace tobrins::ui::popup::promotions
