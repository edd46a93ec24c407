#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "promotions/BonusRewardMetaData.h"
#include "promotions/MegaPromotionBonusStripState.h"
#include "ui/promotions/MegaPromotionBonusRewardsPoint.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Slider;
}
namespace tobrins::promotions {
class MegaPromotionsRewardsData;
}

namespace tobrins::ui::promotions {

// The mega popup's strip state: a point per page position, a slider of the page's rewards that are
// out, and the status line with the time until the next reward opens and how many were claimed.
class MegaPromotionBonusRewardsStateProvider : public platform::engine::Behaviour {
public:
    // Seconds until the reward at the index opens.
    using TimeToOpen = std::function<std::int64_t(std::int32_t index)>;

    // The parts under `parent`: "Text", "Slider" (0 to 3) and "Point0" to "Point2".
    static MegaPromotionBonusRewardsStateProvider& Build(platform::engine::GameObject& parent,
                                                         const char* name);

    void Fill(const tobrins::promotions::MegaPromotionsRewardsData& slots,
              const tobrins::promotions::BonusRewardMetaData& page, TimeToOpen timeToOpen);
    // The status line again, with the time as it stands now.
    void UpdateTimer();
    // The index of every reward claimed on a point.
    platform::reactive::Observable<std::int32_t> ClaimButtonStream() const { return claims_.AsObservable(); }

protected:
    void Awake() override;

private:
    std::array<platform::ui::ComponentRef<MegaPromotionBonusRewardsPoint>,
               tobrins::promotions::BonusRewardMetaData::ElementsToView>
        points_;
    platform::ui::ComponentRef<tobrins::common::UILocale> text_;
    platform::ui::ComponentRef<platform::ui::Slider> slider_;
    tobrins::promotions::MegaPromotionBonusStripState strip_;
    tobrins::promotions::BonusRewardMetaData page_;
    TimeToOpen timeToOpen_;
    platform::reactive::Subject<std::int32_t> claims_;
};

}  // namespace tobrins::ui::promotions
