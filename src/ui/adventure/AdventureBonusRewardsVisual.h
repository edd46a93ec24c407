#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/json/OrderedMap.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::config {
class ChestsConfig;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::numeric {
class BigInteger;
}
namespace tobrins::platform::ui {
class RectTransform;
}
namespace tobrins::ui::common {
class SlicedFilledImage;
}

namespace tobrins::ui::adventure {

class AdventureBonusRewardItemVisual;

// The strip of compass bonus rewards over the bonus cell: one item per reward of the shown page
// and a bar of the compasses collected toward the page's last reward. Parts: "Bar" with its fill
// "Bar/Fill", "Rewards" (the items' row) and the inactive item template "Templates/Item".
class AdventureBonusRewardsVisual : public platform::engine::Behaviour {
public:
    static constexpr std::string_view TemplateKey = "AdventureBonusRewardsVisual";
    // Compass count -> reward, in the order shown.
    using Targets = platform::json::OrderedMap<std::int32_t, config::ContentConfig>;

    AdventureBonusRewardsVisual() = default;
    AdventureBonusRewardsVisual(const AdventureBonusRewardsVisual& other);
    ~AdventureBonusRewardsVisual() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    static AdventureBonusRewardsVisual& Build(platform::engine::GameObject& root);

    // The services outlive the strip.
    void Initialize(std::shared_ptr<const tobrins::common::ISpriteProvider> spriteProvider,
                    const config::ChestsConfig* chestsConfig);
    void UpdateAnchoredPosition(float x, float y);
    // One item per target, the strip shown; an empty target map hides it (with a log line).
    void UpdateRewardsState(const Targets& targets, const platform::numeric::BigInteger& collected,
                            const std::set<std::int32_t>& claimed);
    // The compass count of every reward pressed while ready to collect.
    platform::reactive::Observable<std::int32_t> OnRewardClickStream() const {
        return rewardClickStream_.AsObservable();
    }

    // The bar's fill for the targets' keys in order: (collected - (last - 3n)) / 3n within 0..1.
    static float ProgressFill(const std::vector<std::int32_t>& keys,
                              const platform::numeric::BigInteger& collected);

    platform::ui::RectTransform& RectTransform() const;
    common::SlicedFilledImage* ProgressBar() const;
    const std::vector<AdventureBonusRewardItemVisual*>& BonusRewards() const { return bonusRewards_; }

protected:
    void OnDestroy() override;

private:
    void ResizeItems(std::size_t count);

    platform::engine::GameObject* progressBar_ = nullptr;
    platform::engine::GameObject* rewardsContainer_ = nullptr;
    platform::engine::GameObject* itemTemplate_ = nullptr;
    std::vector<AdventureBonusRewardItemVisual*> bonusRewards_;
    platform::reactive::Subject<std::int32_t> rewardClickStream_;
    std::shared_ptr<const tobrins::common::ISpriteProvider> _spriteProvider;
    const config::ChestsConfig* _chestsConfig = nullptr;
};

}  // namespace tobrins::ui::adventure
